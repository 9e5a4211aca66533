/*
 * Sets up the credits once the scene file is loaded, then lets a scheduled step and the touch
 * handlers move the same scroll offset. A touch inside the view stops the roll, and lifting it
 * starts the roll again. The buttons meet in one handler that chooses by tag. Set-up relies on the
 * members having been bound by name first, and it passes over those that are missing.
 */
#include "extras/CreditsWindow.h"

#include <fmt/format.h>

#include "bridges/FacebookManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/AlertMessagePopup.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr double kGameVersion = 1.01;
// Goes into the support mail only; the label on the screen asks Utility::getBuildNumber() instead.
constexpr const char* kSupportBuildNumber = "27";
const eng::Color3B kPressedTint{150, 150, 150};

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
std::string text(const eng::String* value) { return value ? value->value() : std::string{}; }

/// The number of taps of each hidden button that switches the hidden mode.
int hiddenTaps() { return Settings::shared().intValue("hiddenModeTaps"); }
}  // namespace

// The loader is registered under the class name used in the scene file, so that the reader builds
// a CreditsWindow for that node.
Ref<CreditsWindow> CreditsWindow::getCreditsWindowFromUIFile() {
    return kit_scene::read<CreditsWindow>(Utility::getUIFileName("credits"),
                                          {{"CreditsWindow", eng::make<CreditsWindowLoader>()}});
}

// The constructor is private, hence the plain `new` inside a member. A failed init gives null, and
// the reference then frees the window.
Ref<CreditsWindow> CreditsWindow::create() {
    Ref<CreditsWindow> window{new CreditsWindow};
    return window->init() ? window : nullptr;
}

bool CreditsWindow::init() {
    if (!eng::Layer::init()) return false;
    setTag(kTag);
    setKeypadEnabled(true);
    return true;
}

// The lambda takes the type from the slot it is given, so each name is bound as the type of its
// own member. False means that the target or the name is not one of this window's.
bool CreditsWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (name == "m_scrollView") return bind(m_scrollView);
    if (name == "m_version") return bind(m_version);
    if (name == "m_build") return bind(m_build);
    return false;
}

eng::Handler<void(eng::Object*)> CreditsWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &CreditsWindow::menuAction};
    return {};
}

void CreditsWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // The listener can hear of other nodes too; the set-up runs only for the window itself.
    if (node != this) return;
    kit_text::localiseLabels(this);
    if (m_scrollView) {
        // The view's own dragging is off because touchMoved sets the offset by hand; both at once
        // would move the content twice.
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setDelegate(this);
        const eng::Size window = eng::Director::shared().getWinSize();
        const eng::Size view = m_scrollView->getViewSize();
        // Centres the view across the screen and keeps the height given by the scene file.
        m_scrollView->setPosition((window.width - view.width) / 2, m_scrollView->getPosition().y);
        const float content = m_scrollView->getContentSize().height;
        // Starts with the top of the content kStartBelow under the top of the view. With content
        // 1000 and view 400 the offset is -(1000 - 400 + 180) = -780, which puts the content's top
        // at 220, 180 below 400.
        m_scrollView->setContentOffset({0, -(content - view.height + kStartBelow)});
        // The scene file's body is the container's one child.
        eng::Node* container = m_scrollView->getContainer();
        eng::Node* body =
            container && !container->getChildren().empty() ? container->getChildren().front().get() : nullptr;
        if (body) {
            if (auto* menu = body->getChildByTag<eng::Menu>(kMenuTag))
                for (const auto& child : menu->getChildren()) {
                    auto* button = dynamic_cast<eng::MenuItemSprite*>(child.get());
                    auto* normal = button ? dynamic_cast<eng::Sprite*>(button->getNormalImage()) : nullptr;
                    if (!normal) continue;
                    // The pressed look is a second sprite with the same texture and rectangle,
                    // darkened by the tint, so no separate picture is needed. Items without a
                    // normal sprite were skipped above and keep their callback as loaded.
                    Ref<eng::Sprite> pressed =
                        eng::Sprite::createWithTexture(normal->getTexture(), normal->getTextureRect());
                    pressed->setColor(kPressedTint);
                    button->setSelectedImage(pressed);
                    button->setCallback({this, &CreditsWindow::menuAction});
                }
            if (auto* nick = body->getChildByTag<eng::LabelTTF>(kNickTag)) {
                // Without a user the label is emptied, so that the scene file's own text does not
                // show.
                const User* user = GameManager::sharedManager()->getUser();
                nick->setString(user ? text(user->getUserNick()) : std::string{});
            }
        }
        schedule(&CreditsWindow::moveScroller);
        m_rolling = true;
    }
    if (m_version) m_version->setString(fmt::format("Version: {:.2f}", kGameVersion));
    if (m_build) m_build->setString(fmt::format("Build: {}", Utility::getBuildNumber()));
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

// Moves by elapsed time, not by calls: a dt of 0.02 seconds adds one point at 50 points a second.
void CreditsWindow::moveScroller(float dt) {
    if (!m_rolling || !m_scrollView) return;
    eng::Vec2 offset = m_scrollView->getContentOffset();
    offset.y += kRollSpeed * dt;
    const float view = m_scrollView->getViewSize().height;
    // Once the content's bottom is within kEndAbove of the view's top, the roll starts over from
    // below. With view 400 and content 1000, reaching 370 sends the offset to -1060, so the
    // content's top waits 60 points under the view.
    if (offset.y >= view - kEndAbove) offset = {0, -(m_scrollView->getContentSize().height + kRestartBelow)};
    m_scrollView->setContentOffset(offset);
}

// A touch outside the view is taken as well, but it neither stops the roll nor drags. The area and
// the touch are both in the window's coordinates.
bool CreditsWindow::touchBegan(eng::Touch* touch) {
    if (!isVisible() || !m_scrollView) return false;
    const eng::Rect area{m_scrollView->getPosition(), m_scrollView->getViewSize()};
    m_touchInside = area.containsPoint(convertTouchToNodeSpace(touch));
    if (m_touchInside) m_rolling = false;
    return true;
}

// Only the vertical part of the drag counts, and the offset is not limited here; touchEnded and
// the next moveScroller bring it back into range.
void CreditsWindow::touchMoved(eng::Touch* touch) {
    if (!m_touchInside) return;
    eng::Vec2 offset = m_scrollView->getContentOffset();
    offset.y += touch->getDelta().y;
    m_scrollView->setContentOffset({offset.x, offset.y});
}

void CreditsWindow::touchEnded(eng::Touch*) {
    if (!m_touchInside) return;
    m_touchInside = false;
    const float content = m_scrollView->getContentSize().height;
    // Content dragged wholly below the view is brought back to the restart position. For content
    // 1000, an offset of -1500 becomes -1060; left alone, it would roll unseen for over eight
    // seconds.
    if (m_scrollView->getContentOffset().y < -content) m_scrollView->setContentOffset({0, -(content + kRestartBelow)});
    m_rolling = true;
}

void CreditsWindow::keyBackClicked() {
    SoundManager::sharedSoundManager()->playBackButtonSound();
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

void CreditsWindow::onExit() {
    // The shared manager outlives this window, so its delegate is cleared on leaving, whoever had
    // set it.
    FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    eng::Layer::onExit();
}

void CreditsWindow::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kBackTag:
            return keyBackClicked();
        case kWebsiteTag:
            SoundManager::sharedSoundManager()->playPlayButtonSound();
            return Utility::openURL(Settings::shared().text("makerWebsiteURL"));
        case kSocialPageTag: {
            SoundManager::sharedSoundManager()->playPlayButtonSound();
            const GameState* state = GameManager::sharedManager()->getGameState();
            // The page opens when the "fb" flag is not set or there is no game state yet;
            // otherwise a popup says that it was already liked.
            if (!state || !state->getFlagValueForKey("fb"))
                return FacebookManager::sharedFacebookManager()->openFBPage();
            eng::Scene* scene = eng::Director::shared().getRunningScene();
            // The popup goes on the running scene, not into this window; without a scene it is
            // simply dropped.
            if (Ref<AlertMessagePopup> alert =
                    AlertMessagePopup::create(loc("already_liked"), loc("already_liked_fb_page"), "zx-popup.png", true);
                alert && scene)
                scene->addChild(alert, 100);
            return;
        }
        case kSupportTag:
            SoundManager::sharedSoundManager()->playPlayButtonSound();
            return sendSupportEmail();
        case kFirstHidden:
        case kSecondHidden:
            return hiddenTap(item->getTag());
        default:
            return;
    }
}

// Switches the mode after the needed taps on the first button, then the same number on the second.
// If 3 are needed, the third tap on the first button plays a sound, and the third on the second
// plays it again and flips the flag.
void CreditsWindow::hiddenTap(int tag) {
    const int needed = hiddenTaps();
    if (tag == kFirstHidden) {
        if (++m_firstTaps == needed) SoundManager::sharedSoundManager()->playPlayButtonSound();
        return;
    }
    // Counted even while the first button is short of its taps, and the test below is for
    // equality. With 3 needed, three early taps here use up the chance: the next one makes 4 and
    // does not match.
    ++m_secondTaps;
    if (m_firstTaps >= needed && m_secondTaps == needed) {
        SoundManager::sharedSoundManager()->playPlayButtonSound();
        Utility::s_globalFlag = !Utility::s_globalFlag;
    }
}

void CreditsWindow::sendSupportEmail() {
    // The mail is still written without a user, with an empty id and nick.
    const User* user = GameManager::sharedManager()->getUser();
    const std::string id = user ? text(user->getUserID()) : std::string{};
    const std::string nick = user ? text(user->getUserNick()) : std::string{};
    const std::string subject = fmt::format("Support Email | {} | {} | UserID: {}", "Dexamora", "Android", id);
    const std::string body = fmt::format(
        "<br> <br><font color=darkblue>***PLEASE DO NOT CHANGE THE CONTENTS BELOW***</font><br> User ID : {} <br> "
        "User Nick : {} <br> Game Version : {:.2f} <br> Game Build Number : {} <br> Device OS Version : {} <br> "
        "Device Type: {}",
        id, nick, kGameVersion, kSupportBuildNumber, Utility::getDeviceVersion().value_or(""),
        Server::sharedServer()->deviceType());
    Utility::sendEmail(Utility::getSupportEmail(), subject, body);
}
