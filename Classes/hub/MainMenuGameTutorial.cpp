/*
 * Guides a new player over the main menu from the start button to the random-opponent choice.
 * m_state begins at kStateStart and pointAtRandom moves it to kStateRandom, and only then does the
 * random button act. The start button, the popup's random button, a failed Facebook login and an
 * early skip all lead to pointAtRandom. Labels and menus are bound by name while the scene file is
 * read, and any of them may be missing, so each use checks for null.
 */
#include "hub/MainMenuGameTutorial.h"

#include "bridges/AdsHandler.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "hub/MainMenuLayer.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "kit/MatchStarter.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr const char* kLoginFailed = "fb-login-failed";
constexpr const char* kStartClicked = "60_TUT_STARTGAME_ONCLICK";
constexpr const char* kRandomAppears = "70_TUT_STARTGAME_RANDOMOPTION_APPEARS";
constexpr const char* kRandomClicked = "80_TUT_STARTGAME_RANDOMOPTION_ONCLICK";
constexpr int kBannerOff = 2;
constexpr float kWidth = 640, kHeight = 1136;
// 0.15 * 640 - 8 gives 88 units for each caption.
constexpr float kCaptionWidth = 0.15f * kWidth - 8;
constexpr float kButtonMargin = 18;  // of a text within its button
// Under the random button, pointing up at it.
constexpr eng::Vec2 kRandomArrow{0.584f * kWidth, 0.488f * kHeight + 75};

GameTutorialManager* tutorial() { return GameManager::sharedManager()->getTutorialMGR(); }
std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

/// The running scene's main menu; null when another screen runs.
MainMenuLayer* runningMenu() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    return scene ? dynamic_cast<MainMenuLayer*>(scene->contentScene()->getChildByTag(MainMenuLayer::kTag)) : nullptr;
}

/// A design event sent once ever, and only while the player has no match yet.
void logOnce(std::initializer_list<const char*> events) {
    // The first event doubles as the stored marker for the whole group, so the list must not be
    // empty and its first entry must stay the same between runs.
    auto& defaults = eng::UserDefault::shared();
    const char* marker = *events.begin();
    if (defaults.getStringForKey(marker) == "Yes" || GameManager::sharedManager()->isTutorialAlreadyPlayed()) return;
    // The marker is stored and flushed before anything is sent: if the app stops in between, the
    // events are lost rather than sent twice.
    defaults.setStringForKey(marker, "Yes");
    defaults.flush();
    for (const char* event : events)
        Utility::logGameAnalyticsDesignEvent(event);
}

// Gives the menu that directly holds the sender, or null when the sender is no node or sits
// elsewhere.
eng::Menu* menuOf(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    return node ? dynamic_cast<eng::Menu*>(node->getParent()) : nullptr;
}
}  // namespace

Ref<MainMenuGameTutorial> MainMenuGameTutorial::create() {
    Ref<MainMenuGameTutorial> overlay{new MainMenuGameTutorial};
    return overlay->init() ? overlay : nullptr;
}

Ref<MainMenuGameTutorial> MainMenuGameTutorial::getMainMenuGameTutorialFromUIFile(int step) {
    Ref<MainMenuGameTutorial> overlay = kit_scene::read<MainMenuGameTutorial>(
        Utility::getUIFileName(kSceneFile), {{"MainMenuGameTutorial", eng::make<Loader>()}});
    if (!overlay) return nullptr;
    overlay->setWindowData(step);
    Utility::logGameAnalyticsDesignEvent("50_TUT_STARTGAME_APPEARS");
    return overlay;
}

bool MainMenuGameTutorial::init() {
    if (!GameTutorial::init()) return false;
    // The handler captures a plain this, which does not keep the overlay alive. onExit removes it,
    // so a login that fails after the overlay has left the scene does not reach it.
    eng::NotificationCenter::shared().addObserver(this, kLoginFailed, [this](eng::Object*) { fbLoginFailed(true); });
    m_state = kStateStart;
    return true;
}

void MainMenuGameTutorial::onExit() {
    GameTutorial::onExit();
    eng::NotificationCenter::shared().removeObserver(this, kLoginFailed);
}

bool MainMenuGameTutorial::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // The base class gets the first try at each name; false at the end means that neither class
    // knows it.
    if (GameTutorial::assignMember(target, name, node)) return true;
    if (target != this) return false;
    // Generic over the slot's type, so one helper binds plain nodes, labels and menus alike.
    const auto bind = [&]<class T>(Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (name == "m_mainGameNode") return bind(m_mainGameNode);
    if (name == "friendsUIFile") return bind(friendsUIFile);
    if (name == "randomUIFile") return bind(randomUIFile);
    if (name == "usernameUIFile") return bind(usernameUIFile);
    if (name == "m_startLabel") return bind(m_startLabel);
    if (name == "m_computerLabel") return bind(m_computerLabel);
    if (name == "m_skipLabel") return bind(m_skipLabel);
    if (name == "m_hintLabel") return bind(m_hintLabel);
    if (name == "m_choiceMenu") return bind(m_choiceMenu);
    return false;
}

eng::Handler<void(eng::Object*)> MainMenuGameTutorial::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "menuAction") return {this, &MainMenuGameTutorial::menuAction};
    if (name == "popupBtnPressed") return {this, &MainMenuGameTutorial::popupBtnPressed};
    // The own names are tested before the base class is asked, so the file's "skipTutorial" runs
    // skipMenuTutorial here, which calls the base skip itself.
    if (name == "skipTutorial") return {this, &MainMenuGameTutorial::skipMenuTutorial};
    return GameTutorial::resolveMenuSelector(target, name);
}

void MainMenuGameTutorial::onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) {
    // Ignores the file's other nodes, so the setup below runs for the overlay itself and not once
    // per child.
    if (node != this) return;
    GameTutorial::onNodeLoaded(node, loader);
    // The menu's list is shorter while its video button shows; the copy follows it.
    if (m_mainGameNode)
        m_mainGameNode->setPositionY((AdsHandler::isVideoAdsAvailableOnServer() ? -0.085f : -0.015f) * kHeight);
    // The texts are set before the fitting further down, because the width to fit depends on the
    // localized wording.
    const std::pair<eng::LabelTTF*, const char*> texts[] = {{friendsUIFile.get(), "friends"},
                                                            {randomUIFile.get(), "random"},
                                                            {usernameUIFile.get(), "username"},
                                                            {m_startLabel.get(), "start_game"},
                                                            {m_computerLabel.get(), "single_player"},
                                                            {m_skipLabel.get(), "skip_tutorial"},
                                                            {m_hintLabel.get(), "tap_start_first_match"}};
    for (const auto& [label, key] : texts)
        if (label) label->setString(localized(key));
    // The choices stand 0.16 w apart; their captions fit between.
    eng::LabelTTF* const captions[] = {friendsUIFile.get(), randomUIFile.get(), usernameUIFile.get(),
                                       m_computerLabel.get()};
    kit_text::fitRowToWidth(captions, kCaptionWidth);
    if (m_skipLabel && m_skipLabel->getParent())
        kit_text::fitToWidth(m_skipLabel, m_skipLabel->getParent()->getContentSize().width - 2 * kButtonMargin);
}

void MainMenuGameTutorial::menuAction(eng::Object* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kTagStartButton) {
        logOnce({kStartClicked, kRandomAppears});
        // Takes the menu from the sender, and pointAtRandom then disables its other items, the
        // start button included, so a second tap does not start this again.
        pointAtRandom(menuOf(sender));
        runUnfold();
        SoundManager::sharedSoundManager()->playButtonsAppearSound();
        return;
    }
    // The random choice is ignored until the guide has reached it, whichever way the tap arrived.
    if (item->getTag() != kTagRandomChoice || m_state != kStateRandom) return;
    SoundManager::sharedSoundManager()->playNewGameButtonPressed("random");
    if (MainMenuLayer* menu = runningMenu()) MatchStarter::requestRandomOpponent(menu);
    if (GameTutorialManager* steps = tutorial()) steps->setTutorialStepCompleted(kMenuTutorialStep, false);
    logOnce({kRandomClicked});
}

// Lets a touch on the start caption count as a press of the start button. The kStateStart test
// also keeps one touch from acting twice: once the button has handled it, the state has moved on.
void MainMenuGameTutorial::touchEnded(eng::Touch* touch) {
    if (m_state != kStateStart || !m_startLabel || !m_choiceMenu || !touch) return;
    // In the label's own space its box starts at 0, 0, so the content size is enough for the hit
    // test.
    const eng::Vec2 at = m_startLabel->convertTouchToNodeSpace(touch);
    if (!eng::Rect{{0, 0}, m_startLabel->getContentSize()}.containsPoint(at)) return;
    // The button is passed on as the sender, not the label, because menuAction reads its tag and
    // finds the menu through its parent.
    if (auto* start = m_choiceMenu->getChildByTag<eng::MenuItem>(kTagStartButton)) menuAction(start);
}

void MainMenuGameTutorial::popupBtnPressed(eng::Object* sender) {
    // Step 3 is completed whichever button closed the popup.
    if (GameTutorialManager* steps = tutorial()) steps->setTutorialStepCompleted(3, false);
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    auto* item = dynamic_cast<eng::Node*>(sender);
    // Looked up at the start, since the popup is reached through this menu when it is removed
    // below.
    eng::Menu* menu = menuOf(sender);
    if (item && item->getTag() == kTagPopupFriends) requestFacebookFriends();
    if (item && item->getTag() == kTagPopupRandom) {
        pointAtRandom(menu);
        runUnfold();
    }
    // Removed last: the sender and its menu are inside the popup and must not be used after this.
    if (eng::Node* popup = menu ? menu->getParent() : nullptr) popup->removeFromParentAndCleanup(true);
}

void MainMenuGameTutorial::skipMenuTutorial(eng::Object* sender) {
    GameTutorialManager* steps = tutorial();
    // Read before skipTutorial, which may change the current step. At step 2 the guide moves on to
    // the random choice; at step 3, or without a tutorial manager, only the base skip runs.
    const bool early = steps && steps->getCurrentStep() <= 2;
    skipTutorial(sender);
    // Before step 3 the skip only turns the guide to the random opponent.
    if (early) fbLoginFailed(false);
}

void MainMenuGameTutorial::requestFacebookFriends() {
    MainMenuLayer* menu = runningMenu();
    // Leaves before the blocker goes up, so without a main menu the screen is not blocked for a
    // fetch that never starts.
    if (!menu) return;
    BlockingLayer::addBlockingLayerWithText(localized("loading"), MainMenuLayer::kFriendsBlocker);
    menu->fetchFreindsForTutorial();
}

// Serves both the login-failed notification, with the animation, and an early skip, without it.
// Hiding the skip button leaves the random choice as the way forward.
void MainMenuGameTutorial::fbLoginFailed(bool animate) {
    pointAtRandom(m_choiceMenu);
    if (eng::Node* skip = getChildByTag(kSkipButtonTag)) skip->setVisible(false);
    showAds();
    if (animate) runUnfold();
}

void MainMenuGameTutorial::showAds() { GameManager::sharedManager()->showAds(kBannerOff); }

void MainMenuGameTutorial::disableMenuItems(eng::Menu* menu, int keepTag) {
    if (!menu) return;
    for (const Ref<eng::Node>& child : menu->getChildren()) {
        if (!child) break;
        // The item with the kept tag is left as it is, not enabled, so one that was already
        // disabled stays so. Children that are not menu items are passed over.
        if (auto* item = dynamic_cast<eng::MenuItem*>(child.get()); item && item->getTag() != keepTag)
            item->setEnabled(false);
    }
}

// The state has to change here, or menuAction would ignore the very button the arrow points at.
// The menu may be null; the state and the arrow are set all the same.
void MainMenuGameTutorial::pointAtRandom(eng::Menu* menu) {
    m_state = kStateRandom;
    setArrowPosition(kRandomArrow, kDirectionUp);
    disableMenuItems(menu, kTagRandomChoice);
}

void MainMenuGameTutorial::runUnfold() {
    // The timelines are expected in the node's user object. If it holds something else or nothing,
    // the choices do not unfold and no error is raised.
    if (auto* timelines = dynamic_cast<eng::AnimationManager*>(getUserObject()))
        timelines->runAnimations(kUnfoldTimeline);
}
