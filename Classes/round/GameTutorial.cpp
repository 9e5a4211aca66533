/*
 * Drives a tutorial arrow and the way out of the tutorial. The scene file's loader binds m_arrow
 * and the skip button through assignMember and resolveMenuSelector, and onNodeLoaded then starts
 * the arrow. Showing or hiding the arrow also updates the arrow flag in GameTutorialManager, so
 * move it through these methods and not through the sprite. Skipping reads the current step from
 * that manager and either leaves for the main menu or changes the overlay already there.
 */
#include "round/GameTutorial.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"
#include "round/MainMenuGameTutorial.h"

namespace {
// May be null; the callers here check it, so the arrow still works without a tutorial manager.
GameTutorialManager* manager() { return GameManager::sharedManager()->getTutorialMGR(); }
}  // namespace

bool GameTutorial::init() {
    if (!UILayer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void GameTutorial::animateArrow(kDirection direction) {
    if (!m_arrow) return;
    // The bounce repeats forever, so the old one has to be stopped or two would move the arrow at
    // once.
    m_arrow->stopAllActions();
    m_arrow->setVisible(true);
    if (GameTutorialManager* tutorial = manager()) tutorial->setArrowShowing(true);
    eng::Vec2 nudge{0, -30};
    switch (direction) {
        case kDirectionLeft:
            m_arrow->setRotation(90);
            nudge = {-30, 0};
            break;
        case kDirectionRight:
            m_arrow->setRotation(270);
            nudge = {30, 0};
            break;
        case kDirectionUp:
            m_arrow->setRotation(0);
            m_arrow->setFlipY(true);
            nudge = {0, 30};
            break;
        case kDirectionDown:
            m_arrow->setRotation(0);
            break;
    }
    // One cycle takes 0.18 + 0.36 + 1 = 1.54 seconds. The second move is the exact reverse of the
    // first, so the arrow ends each cycle where it began and does not drift.
    m_arrow->runAction(eng::RepeatForever::create(
                           eng::Sequence::create(
                               eng::MoveBy::create(0.18f, nudge),
                               eng::Ease::create(eng::Easing::ElasticOut, eng::MoveBy::create(0.36f, nudge * -1), 0.3f),
                               eng::DelayTime::create(1)))
                           .get());
}

void GameTutorial::setArrowPosition(eng::Vec2 point, kDirection direction) {
    if (!m_arrow) return;
    // Stopped before the point is set, so that no half-done move shifts the arrow and the new
    // bounce starts exactly at the point.
    m_arrow->stopAllActions();
    m_arrow->setPosition(point);
    animateArrow(direction);
}

void GameTutorial::hideArrow() {
    if (!m_arrow) return;
    m_arrow->stopAllActions();
    m_arrow->setVisible(false);
    if (GameTutorialManager* tutorial = manager()) tutorial->setArrowShowing(false);
}

void GameTutorial::skipTutorial(eng::Object* sender) {
    if (eng::Node* skip = getChildByTag(kSkipButtonTag)) skip->setVisible(false);
    skipTutorialStep(sender);
}

void GameTutorial::skipTutorialStep(eng::Object*) {
    GameTutorialManager* tutorial = manager();
    if (!tutorial) return;
    // Step 3 and later complete step 4 and go to the main menu; steps up to 2 fall through to the
    // overlay below.
    if (tutorial->getCurrentStep() > 2) {
        tutorial->setTutorialStepCompleted(4, true);
        WindowManager::sharedWindowManager()->showMainMenu(kTransitionReplace, false, "");
        return;
    }
    // Skipped on the main menu before a log-in: its overlay turns to its no-login state.
    tutorial->setTutorialStepCompleted(3, false);
    // Any other current window, or none, gives null here, and the skip then ends with the step
    // marked.
    if (auto* overlay = dynamic_cast<MainMenuGameTutorial*>(tutorial->getCurrentWindow()))
        overlay->fbLoginFailed(false);
}

bool GameTutorial::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // False tells a subclass or the loader that the name was not taken here.
    if (target != this || name != "m_arrow") return false;
    m_arrow = eng::Ref<eng::Sprite>(eng::cast<eng::Sprite>(node));
    return true;
}

eng::Handler<void(eng::Object*)> GameTutorial::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "skipTutorial") return {this, &GameTutorial::skipTutorial};
    return {};
}

void GameTutorial::onNodeLoaded(eng::Node*, eng::NodeLoader*) { animateArrow(kDirectionDown); }

void GameTutorial::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void GameTutorial::onExit() {
    setUserObject(nullptr);
    UILayer::onExit();
}
