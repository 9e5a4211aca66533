/*
 * Drives the board screen from three values: tab, category and period. An accepted tap changes one
 * of them, sets s_isLoading and leads to reloadCurrentWindowData, which builds a new list layer
 * for the current three; a tab change gets there by way of a timeline, whose end is reported to
 * completedAnimationSequenceNamed. The remaining time comes in through setTimeRemainingLable or
 * setFbTimeRemainingLable, and a one-second tick then redraws it until the board is due and is
 * loaded again. Both countdowns share m_countdown and m_resetsAt, so starting one replaces the
 * other's moment.
 */
#include "social/LeaderBoardWindow.h"

#include <fmt/format.h>

#include <cmath>

#include "bridges/FacebookManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Sprite.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "social/LeaderBoardListLayer.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

bool LeaderBoardWindow::s_isLoading = false;

namespace {
constexpr const char* kWorldEntry = "World Entry";
constexpr const char* kWorldExit = "World Exit";
constexpr const char* kFriends = "Friends";
constexpr const char* kFriendsSignIn = "Friends-fb-signin";
constexpr float kSignInDelay = 0.1f;  // seconds

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// Tags 12 to 15 name the four single categories. Any other tag, including the -1 that tagOf gives
// for a sender that is no node, means all categories.
kCategoryType categoryForTag(int tag) {
    switch (tag) {
        case 12:
            return kCategoryVisual;
        case 13:
            return kCategoryLogic;
        case 14:
            return kCategoryMemory;
        case 15:
            return kCategoryMath;
        default:
            return kCategoryAll;
    }
}

int tagOf(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    return node ? node->getTag() : -1;
}
}  // namespace

eng::Ref<LeaderBoardWindow> LeaderBoardWindow::create() {
    eng::Ref<LeaderBoardWindow> window{new LeaderBoardWindow};
    return window->init() ? window : nullptr;
}

// The map ties the class name used in the scene file to the loader that makes this window; it has
// to match the name there exactly.
eng::Ref<LeaderBoardWindow> LeaderBoardWindow::getLeaderBoardWindowFromUIFile() {
    return kit_scene::readListening<LeaderBoardWindow>("leaderboard.ccbi",
                                                       {{"LeaderBoardWindow", eng::make<LeaderBoardWindowLoader>()}});
}

bool LeaderBoardWindow::init() {
    if (!UILayerColour::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return true;
}

// Binds the scene file's nodes by name, and only those addressed to this window. A member the file
// doesn't name stays null, which is why the other methods test each label before they use it.
bool LeaderBoardWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_tableViewBG") return kit_scene::bindMember(m_tableViewBG, node);
    if (name == "m_selectedCategoryTab") return kit_scene::bindMember(m_selectedCategoryTab, node);
    if (name == "m_selectedSubCategoryTab") return kit_scene::bindMember(m_selectedSubCategoryTab, node);
    if (name == "m_SelectedTimeTab") return kit_scene::bindMember(m_SelectedTimeTab, node);
    if (name == "m_notPlayedYetLabel") return kit_scene::bindMember(m_notPlayedYetLabel, node);
    if (name == "m_timeRemaingLabel") return kit_scene::bindMember(m_timeRemaingLabel, node);
    if (name == "m_FbTimeRemaingLabel") return kit_scene::bindMember(m_FbTimeRemaingLabel, node);
    if (name == "leaderBoardUIFile") return kit_scene::bindMember(leaderBoardUIFile, node);
    if (name == "rankUIFile") return kit_scene::bindMember(rankUIFile, node);
    if (name == "nameUIFile") return kit_scene::bindMember(nameUIFile, node);
    if (name == "scoreUIFile") return kit_scene::bindMember(scoreUIFile, node);
    return false;
}

eng::Handler<void(eng::Object*)> LeaderBoardWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "tabChanged") return {this, &LeaderBoardWindow::tabChanged};
    if (name == "menuAction") return {this, &LeaderBoardWindow::menuAction};
    if (name == "subTabChanged") return {this, &LeaderBoardWindow::subTabChanged};
    if (name == "fbConnectCallBack") return {this, &LeaderBoardWindow::fbConnectCallBack};
    return {};
}

void LeaderBoardWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // Other nodes of the scene can be reported here too, and m_built keeps a second report of the
    // window itself from swapping the tab pictures back and adding another white layer.
    if (node != this || m_built) return;
    m_built = true;
    if (m_notPlayedYetLabel) m_notPlayedYetLabel->setVisible(false);
    if (m_timeRemaingLabel) m_timeRemaingLabel->setVisible(false);
    if (m_FbTimeRemaingLabel) m_FbTimeRemaingLabel->setVisible(false);
    // The default tab, category and period are in force from the start, so their buttons get the
    // selected look here without a tap.
    reverseSelectedImage(m_selectedCategoryTab.get());
    reverseSelectedImage(m_selectedSubCategoryTab.get());
    reverseSelectedImage(m_SelectedTimeTab.get());
    if (FacebookManager::sharedFacebookManager()->isLoggedIn())
        reloadCurrentWindowData(false);
    else
        scheduleOnce(&LeaderBoardWindow::showFbConnect, kSignInDelay);
    eng::Ref<eng::LayerColor> white =
        eng::LayerColor::create({255, 255, 255, 255}, getContentSize().width, getContentSize().height);
    // The negative z order puts the white layer behind the window's other content.
    if (white) addChild(white, -1);
    if (leaderBoardUIFile) leaderBoardUIFile->setString("Leaderboard");
    if (nameUIFile) nameUIFile->setString(loc("name"));
    if (rankUIFile) rankUIFile->setString(loc("rank"));
    if (scoreUIFile) scoreUIFile->setString(loc("score"));
    if (m_notPlayedYetLabel) m_notPlayedYetLabel->setString(loc("category_not_played"));
    kit_text::localiseLabels(this);
    // Fitting comes after all the texts are set, because a label fitted earlier would have been
    // measured with a string it no longer shows.
    for (eng::LabelTTF* label : {nameUIFile.get(), rankUIFile.get(), scoreUIFile.get(), m_notPlayedYetLabel.get()})
        kit_text::fitToBox(label);
}

void LeaderBoardWindow::showFbConnect(float) {
    runTimeline(kFriendsSignIn);
    s_isLoading = false;
}

void LeaderBoardWindow::runTimeline(std::string_view name) {
    if (auto* timelines = dynamic_cast<eng::AnimationManager*>(getUserObject())) timelines->runAnimations(name);
}

// The call is its own inverse. With normal picture A and disabled picture B, the first call gives
// normal B, selected B and disabled A; the second gives normal A again and disabled B. An item
// without a disabled picture lends its selected one on the first call.
void LeaderBoardWindow::reverseSelectedImage(eng::MenuItemImage* item) {
    if (!item) return;
    auto* normal = dynamic_cast<eng::Sprite*>(item->getNormalImage());
    auto* other =
        dynamic_cast<eng::Sprite*>(item->getDisabledImage() ? item->getDisabledImage() : item->getSelectedImage());
    if (!normal || !other) return;
    // These references keep both textures alive while the setters below replace the sprites that
    // were using them.
    eng::Ref<eng::Texture> normalTexture{normal->getTexture()};
    eng::Ref<eng::Texture> otherTexture{other->getTexture()};
    item->setNormalImage(eng::Sprite::createWithTexture(otherTexture.get()));
    item->setSelectedImage(eng::Sprite::createWithTexture(otherTexture.get()));
    item->setDisabledImage(eng::Sprite::createWithTexture(normalTexture.get()));
}

// The old button is turned back before the reference moves to the new one; in the other order the
// old button would keep its selected look. A sender that is no image item leaves the reference
// null, and the second turn does nothing.
void LeaderBoardWindow::swapSelected(eng::Ref<eng::MenuItemImage>& selected, eng::Object* sender) {
    reverseSelectedImage(selected.get());
    selected = dynamic_cast<eng::MenuItemImage*>(sender);
    reverseSelectedImage(selected.get());
}

void LeaderBoardWindow::tabChanged(eng::Object* sender) {
    const int tab = tagOf(sender);
    if (s_isLoading || tab == m_tab) return;
    s_isLoading = true;
    m_reloadedForReset = false;
    swapSelected(m_selectedCategoryTab, sender);
    for (eng::LabelTTF* label : {m_timeRemaingLabel.get(), m_notPlayedYetLabel.get(), m_FbTimeRemaingLabel.get()})
        if (label) label->setVisible(false);
    if (tab == kFriendsTab || tab == kWorldTab) {
        // Going to the friends tab plays the world board's exit, going to the world tab its entry.
        // No rows are requested here: the old list goes now, and completedAnimationSequenceNamed
        // loads the new one when the timeline ends, reading the m_tab set below.
        runTimeline(tab == kFriendsTab ? kWorldExit : kWorldEntry);
        if (m_list) m_list->removeFromParentAndCleanup(true);
        m_list.reset();
    }
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    m_tab = tab;
}

void LeaderBoardWindow::completedAnimationSequenceNamed(std::string_view name) {
    // Keeps the window alive until the end of this method, even if something called from here
    // drops the last other reference to it.
    eng::Ref<LeaderBoardWindow> hold{this};
    if (name == kWorldEntry) {
        reloadCurrentWindowData(false);
    } else if (name == kWorldExit || name == kFriends) {
        if (FacebookManager::sharedFacebookManager()->isLoggedIn()) {
            reloadCurrentWindowData(false);
        } else {
            // A signed-out player gets the sign-in panel and no list, so there is no load to wait
            // for and the taps are released at once.
            runTimeline(kFriendsSignIn);
            s_isLoading = false;
        }
    }
    // The end of any timeline counts, the sign-in panel's included. Until the first one has ended,
    // menuAction ignores the category buttons.
    m_ready = true;
}

void LeaderBoardWindow::goToMainMenu() {
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

void LeaderBoardWindow::menuAction(eng::Object* sender) {
    const int tag = tagOf(sender);
    // Back is handled ahead of the loading test, so the player can leave while a board is still on
    // its way.
    if (tag == kBackTag) return goToMainMenu();
    if (s_isLoading || !m_ready) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    const kCategoryType category = categoryForTag(tag);
    if (category == m_category) return;
    s_isLoading = true;
    m_reloadedForReset = false;
    swapSelected(m_selectedSubCategoryTab, sender);
    if (m_notPlayedYetLabel) m_notPlayedYetLabel->setVisible(false);
    if (m_timeRemaingLabel) m_timeRemaingLabel->setVisible(false);
    m_category = category;
    reloadCurrentWindowData(false);
}

void LeaderBoardWindow::subTabChanged(eng::Object* sender) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    const int period = tagOf(sender);
    // Valid periods are 1 to 3. The range test also stops the -1 of a sender without a tag, before
    // any state has changed.
    if (s_isLoading || period == m_period || period < 1 || period > 3) return;
    s_isLoading = true;
    m_reloadedForReset = false;
    swapSelected(m_SelectedTimeTab, sender);
    if (m_notPlayedYetLabel) m_notPlayedYetLabel->setVisible(false);
    if (m_timeRemaingLabel) m_timeRemaingLabel->setVisible(false);
    m_period = period;
    reloadCurrentWindowData(false);
}

// Replaces the list layer rather than refilling it. The new list takes the size and the lower left
// corner of the table background when there is one, and is in the scene before its load starts.
// The force flag is handed on to the list; the reset paths pass true, and changes made by the
// player pass false.
void LeaderBoardWindow::reloadCurrentWindowData(bool force) {
    if (m_list) m_list->removeFromParentAndCleanup(true);
    m_list = LeaderBoardListLayer::create(this);
    if (!m_list) return;
    if (m_tableViewBG) {
        m_list->setContentSize(m_tableViewBG->getContentSize());
        m_list->setPosition(m_tableViewBG->boundingBox().origin);
    }
    addChild(m_list);
    m_list->loadLeaderBoardData(m_category, m_tab, m_period, force);
}

void LeaderBoardWindow::setCategoryNotPlayedLabelVisible(bool visible) {
    if (m_notPlayedYetLabel) m_notPlayedYetLabel->setVisible(visible);
}

void LeaderBoardWindow::reloadAfterReset() {
    // A board with no time left is asked for once more; if the server answers so again, the rows show without one.
    if (m_reloadedForReset) return;
    // Set before the reload, so that an answer arriving within that very call already finds it and
    // can't start another round. A change of tab, category or period clears it, and so does a
    // countdown that runs out.
    m_reloadedForReset = true;
    reloadCurrentWindowData(true);
}

void LeaderBoardWindow::startCountdown(int seconds) {
    m_countdown = seconds;
    // With the clock at 100.0 and 90 seconds to go, the moment kept is 190.0.
    m_resetsAt = eng::clock().monotonic() + seconds;
}

// Rounds to the nearest second, so a tick that comes slightly late doesn't skip a number: with
// 88.98 seconds left it gives 89, where cutting off would give 88. The result drops below 1 once
// less than half a second is left.
int LeaderBoardWindow::secondsLeft() {
    // Read from the device's clock each time: a count of ticks would fall behind whenever ticks are missed.
    m_countdown = static_cast<int>(std::lround(m_resetsAt - eng::clock().monotonic()));
    return m_countdown;
}

// For the world board. With show false the label and any running countdown stay as they are. A
// time below one second hides the label and asks for the board again, at most once until the flag
// in reloadAfterReset is cleared.
void LeaderBoardWindow::setTimeRemainingLable(int seconds, bool show) {
    if (!show || !m_timeRemaingLabel) return;
    if (seconds < 1) {
        m_timeRemaingLabel->setVisible(false);
        return reloadAfterReset();
    }
    startCountdown(seconds);
    m_timeRemaingLabel->setVisible(true);
    m_timeRemaingLabel->setString(fmt::format("Resets in {}", Utility::formatTimeDHMS(seconds)));
    schedule(&LeaderBoardWindow::updateTimeRemaining, 1.0f);
}

void LeaderBoardWindow::updateTimeRemaining(float) {
    // The tick ends itself after a move to the friends tab, since m_resetsAt may by then belong to
    // the friends' board.
    if (m_tab == kFriendsTab) return unschedule(&LeaderBoardWindow::updateTimeRemaining);
    if (secondsLeft() < 1) {
        unschedule(&LeaderBoardWindow::updateTimeRemaining);
        if (m_timeRemaingLabel) m_timeRemaingLabel->setVisible(false);
        // This countdown ran its full course, so the board loaded next may again use its one
        // repeat if it too arrives with no time left.
        m_reloadedForReset = false;
        return reloadCurrentWindowData(true);
    }
    if (m_timeRemaingLabel)
        m_timeRemaingLabel->setString(fmt::format("Resets in {}", Utility::formatTimeDHMS(m_countdown)));
}

// For the friends' board, with three ranges: -10000 shows the fixed text and starts no countdown,
// -9999 to 0 hides the label and asks for the board again, and 1 or more starts the countdown.
void LeaderBoardWindow::setFbTimeRemainingLable(int seconds) {
    if (!m_FbTimeRemaingLabel) return;
    if (seconds < kFriendsResetUnknown) {
        m_FbTimeRemaingLabel->setVisible(true);
        m_FbTimeRemaingLabel->setString("Resets in 7 days");
        return;
    }
    if (seconds <= 0) {
        m_FbTimeRemaingLabel->setVisible(false);
        return reloadAfterReset();
    }
    startCountdown(seconds);
    m_FbTimeRemaingLabel->setVisible(true);
    m_FbTimeRemaingLabel->setString(fmt::format("Resets in {}", Utility::formatTimeDHMS(seconds)));
    schedule(&LeaderBoardWindow::updateFbTimeRemaining, 1.0f);
}

void LeaderBoardWindow::updateFbTimeRemaining(float) {
    // The counterpart of the test in updateTimeRemaining: on the world tab the shared moment is no
    // longer this board's.
    if (m_tab == kWorldTab) return unschedule(&LeaderBoardWindow::updateFbTimeRemaining);
    if (secondsLeft() < 1) {
        unschedule(&LeaderBoardWindow::updateFbTimeRemaining);
        if (m_FbTimeRemaingLabel) m_FbTimeRemaingLabel->setVisible(false);
        m_reloadedForReset = false;
        return reloadCurrentWindowData(true);
    }
    if (m_FbTimeRemaingLabel)
        m_FbTimeRemaingLabel->setString(fmt::format("Resets in {}", Utility::formatTimeDHMS(m_countdown)));
}

void LeaderBoardWindow::runFriendsAnimation() { runTimeline(kFriends); }

void LeaderBoardWindow::fbConnectCallBack(eng::Object*) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    SocialAccountLink::Options options;
    options.loginBlockerText = "please_wait";
    options.loginBlockerOwner = &kBlockerOwner;
    options.logoutWhenUnreachable = false;
    // The link is kept in a member because onExit must be able to tell whether the social
    // manager's delegate is this window's own link.
    m_link = SocialAccountLink::create(this, options, {this, &LeaderBoardWindow::linkFinished});
    m_link->start();
}

void LeaderBoardWindow::linkFinished(SocialAccountLink::Outcome outcome) {
    // The timeline's end brings the flow back to completedAnimationSequenceNamed, which loads the
    // friends' board if the player is now signed in. Any other outcome leaves the sign-in panel
    // up.
    if (outcome == SocialAccountLink::Outcome::Accepted) runFriendsAnimation();
}

void LeaderBoardWindow::keyBackClicked() { goToMainMenu(); }

void LeaderBoardWindow::onExit() {
    // The flag is static and outlives the window. Left set by a board that was still loading, it
    // would make the next window ignore its tabs.
    s_isLoading = false;
    unscheduleAllSelectors();
    if (auto* timelines = dynamic_cast<eng::AnimationManager*>(getUserObject())) timelines->setDelegate(nullptr);
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    // Cleared only if it is this window's link, so that a delegate set by someone else in the
    // meantime stays in place.
    if (m_link && social->getDelegate() == m_link.get()) social->setDelegate(nullptr);
    UILayerColour::onExit();
}
