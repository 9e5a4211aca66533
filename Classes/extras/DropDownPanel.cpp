/*
 * Gives both panels their touch routing, closing slide and reply cache. A touch is offered to the
 * panel's own menus first, and the one that takes it gets the rest of that touch; otherwise the
 * subclass hooks do. Closing runs one way: hidePanel starts the slide, whose end tells the opener
 * and removes the panel.
 */
#include "extras/DropDownPanel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "kit/SceneMember.h"
#include "support/SoundManager.h"
#include "support/md5.h"

bool DropDownPanel::init() {
    if (!UILayer::init()) return false;
    setTouchPriority(kPanelPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

namespace {
// Searches depth first and skips everything under a hidden node. The test is the menu's own
// touchBegan, so the menu returned has already begun the touch and must not be sent it again.
eng::Menu* menuUnder(eng::Node* node, eng::Touch* touch) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* menu = dynamic_cast<eng::Menu*>(node); menu && menu->touchBegan(touch)) return menu;
    for (const auto& child : node->getChildren())
        if (eng::Menu* found = menuUnder(child.get(), touch)) return found;
    return nullptr;
}
}  // namespace

bool DropDownPanel::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    eng::Menu* menu = menuUnder(this, touch);
    // Also stores null when no menu took the touch, which clears what an earlier touch may have
    // left.
    m_buttonsTouched = menu;
    if (!menu) touchBeganElsewhere(touch);
    return true;
}

void DropDownPanel::touchMoved(eng::Touch* touch) {
    // The menu is watched, not owned: if it goes in the middle of a touch, the remaining events
    // fall to the subclass hooks.
    if (eng::Ref<eng::Layer> menu = m_buttonsTouched.lock()) return menu->touchMoved(touch);
    touchMovedElsewhere(touch);
}

void DropDownPanel::touchEnded(eng::Touch* touch) {
    if (eng::Ref<eng::Layer> menu = m_buttonsTouched.lock()) {
        // Cleared before the menu is told, because a button's action may close the panel; the
        // local reference keeps the menu alive for the call.
        m_buttonsTouched = nullptr;
        return menu->touchEnded(touch);
    }
    touchEndedElsewhere(touch, false);
}

void DropDownPanel::touchCancelled(eng::Touch* touch) {
    if (eng::Ref<eng::Layer> menu = m_buttonsTouched.lock()) {
        m_buttonsTouched = nullptr;
        return menu->touchCancelled(touch);
    }
    touchEndedElsewhere(touch, true);
}

bool DropDownPanel::bindCommon(std::string_view name, eng::Node* node) {
    if (name == "m_container") return kit_scene::bindMember(m_container, node);
    if (name == "m_blackLayer") return kit_scene::bindMember(m_blackLayer, node);
    // Both names share one slot, as either tab serves hidePanel in the same way.
    if (name == "m_newsBtn" || name == "m_moreGameBtn") return kit_scene::bindMember(m_tab, node);
    return false;
}

void DropDownPanel::showSpinner(eng::Node* parent, eng::Vec2 position) {
    if (!parent) return;
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    if (!m_spinner) return;
    m_spinner->setHidesWhenStopped(true);
    m_spinner->setPosition(position);
    parent->addChild(m_spinner, kSpinnerZ);
    m_spinner->startAnimating();
}

void DropDownPanel::stopSpinner() {
    if (m_spinner) m_spinner->stopAnimating();
}

bool DropDownPanel::containerMoving() const { return m_container && m_container->numberOfRunningActions() > 0; }

void DropDownPanel::hidePanel() {
    // A second call during the slide does nothing, so the opener is told once.
    if (m_hiding) return;
    SoundManager::sharedSoundManager()->playScreenSwipeSound();
    m_hiding = true;
    const float screen = eng::Director::shared().getWinSize().height;
    const float tab = m_tab ? m_tab->getContentSize().height : 0;
    if (m_blackLayer) m_blackLayer->runAction(eng::FadeTo::create(kHideSeconds, 0));
    // With no container there is nothing to slide, and the panel closes at once.
    if (!m_container) return hideAnimationFinished();
    // The container stops one tab height short of the screen's top: screen 640 and tab 40 give y
    // 600.
    m_container->runAction(
        eng::Sequence::create(eng::MoveTo::create(kHideSeconds, {m_container->getPosition().x, screen - tab}),
                              eng::CallFunc::create(this, &DropDownPanel::hideAnimationFinished)));
}

void DropDownPanel::hideAnimationFinished() {
    // The callback or the removal may drop the last other reference, so the panel holds itself
    // until this method ends.
    eng::Ref<DropDownPanel> hold{this};
    if (m_closed) m_closed(this);
    removeFromParentAndCleanup(true);
}

void DropDownPanel::onExit() {
    setUserObject(nullptr);
    UILayer::onExit();
}

std::optional<std::string> DropDownPanel::cachedReply(const char* file, const char* versionKey,
                                                      float serverVersion) const {
    const float stored = eng::UserDefault::shared().getFloatForKey(versionKey, 0);
    const auto text = eng::FileUtils::shared().readFile(eng::FileUtils::shared().getWritablePath() + file);
    // A version never stored counts as 0. With 1.5 stored, a server version of 1.5 uses the file
    // and 2.0 asks for a fetch; a missing or empty file does so too.
    if (serverVersion > stored || !text || text->empty()) return std::nullopt;
    return text;
}

void DropDownPanel::keepReply(const char* file, const char* versionKey, const std::string& body, float version) {
    // The file comes before the version. If writing fails, the old version stays and the new list
    // is fetched again, instead of an old file passing for the new one.
    if (!eng::FileUtils::shared().writeFileAtomically(eng::FileUtils::shared().getWritablePath() + file, body)) return;
    eng::UserDefault::shared().setFloatForKey(versionKey, version);
    eng::UserDefault::shared().flush();
}

std::string resource_icon::pathFor(const std::string& key) {
    return eng::FileUtils::shared().getWritablePath() + md5(key);
}
