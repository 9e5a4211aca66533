/*
 * Builds the main menu from its scene file and runs it while it is on screen. The reader binds
 * labels and button handlers by name, then onNodeLoaded() fills in the texts and has
 * loadWindowData() build the lists. Entering registers for notifications and per-frame updates,
 * which leaving undoes. Once the transition has finished, the menu chooses between the tutorial, a
 * server refresh and a match named by a push message. That match is looked up in the lists, so
 * they must be built first.
 */
#include "hub/MainMenuLayer.h"

#include "bridges/AdsHandler.h"
#include "bridges/FacebookManager.h"
#include "engine/core/Notifications.h"
#include "engine/scenefile/LayerLoader.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

using eng::Ref;

// Shared by all menus, so it can be set before one exists. While true it makes the next finished
// transition start a refresh, and loadWindowData() skips its gift and coin checks.
bool MainMenuLayer::s_serverFetch = false;
// Once update() has run, this holds the visibility that will trigger the next jump to the top, the
// opposite of the one last handled.
int MainMenuLayer::s_videoButtonFlag = -1;

namespace {
class MainMenuLayerLoader : public eng::ClassLoader<MainMenuLayer, eng::LayerLoader> {};

constexpr const char* kCoinUpdate = "updateCoinUI";
constexpr const char* kGiftCountUpdate = "updateGiftCount";
constexpr const char* kTrialpayClosed = "trailpay-closed";
constexpr const char* kAdsCrossPressed = "AdsCrossPressed";
constexpr const char* kCoinStoreClosed = "noti-inapp-popup-closed";
constexpr float kGiftsDelay = 0.1f;
// The widest the video caption may be. A translation 300 wide is scaled by 210 / 300 = 0.7; one of
// 210 or less keeps its scale.
constexpr float kVideoLabelWidth = 210;
constexpr float kCaptionGap = 8;
}  // namespace

Ref<MainMenuLayer> MainMenuLayer::create() {
    Ref<MainMenuLayer> layer{new MainMenuLayer};
    return layer->init() ? layer : nullptr;
}

Ref<MainMenuLayer> MainMenuLayer::getMainMenuLayar() {
    Ref<MainMenuLayer> menu = kit_scene::read<MainMenuLayer>(Utility::getUIFileName(kSceneFile),
                                                             {{"MainMenuLayer", eng::make<MainMenuLayerLoader>()}});
    if (menu) return menu;
    // Without its file the menu still lists the matches, so the player is never left without a screen.
    menu = create();
    // No reader has run here, so the set-up is called by hand with a null loader. No member was
    // bound from a file either, which is why the code below checks each label and node before
    // using it.
    if (menu) menu->onNodeLoaded(menu.get(), nullptr);
    return menu;
}

bool MainMenuLayer::init() {
    if (!UILayer::init()) return false;
    setTag(kTag);
    setKeypadEnabled(true);
    return true;
}

// Called with each member name from the scene file; false means that the name or the target is not
// this layer's. A new bound member needs a line here, or its Ref stays null.
bool MainMenuLayer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (name == "m_coinLabel") return bind(m_coinLabel);
    if (name == "m_timeLabel") return bind(m_timeLabel);
    if (name == "m_nextCoinLabel") return bind(m_nextCoinLabel);
    if (name == "m_firstCoin") return bind(m_firstCoin);
    if (name == "m_watchVideoNode") return bind(m_watchVideoNode);
    if (name == "m_watchVideoLabel") return bind(m_watchVideoLabel);
    return false;
}

// An empty handler means that the selector is not one of this layer's.
eng::Handler<void(eng::Object*)> MainMenuLayer::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "menuCallback") return {this, &MainMenuLayer::menuCallback};
    if (name == "getTokenCallback") return {this, &MainMenuLayer::getTokenCallback};
    return {};
}

void MainMenuLayer::onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) {
    if (node != this) return;
    if (m_coinLabel && m_coinLabel->getParent()) m_coinLabel->getParent()->reorderChild(m_coinLabel, 10);
    setUpCoinBar();
    setTouchEnabled(true);
    // Without a game state both buttons are disabled, as they are when the state turns them off.
    if (auto* top = getChildByTag<eng::Menu>(kTagTopMenu)) {
        GameState* state = GameManager::sharedManager()->getGameState();
        if (auto* news = top->getChildByTag<eng::MenuItem>(kTagNewsButton))
            news->setEnabled(state && state->getNewsEnabled());
        if (auto* more = top->getChildByTag<eng::MenuItem>(kTagMoreGamesButton))
            more->setEnabled(state && state->getMoreGamesEnabled());
    }
    updateCache();
    loadWindowData();
    if (m_watchVideoNode) m_watchVideoNode->setVisible(AdsHandler::isVideoAdsAvailableOnServer());
    if (m_nextCoinLabel) {
        m_nextCoinLabel->setString(LocalizationManager::getInstance()->getLocalizedString("next_coin_in"));
        kit_text::placeAfter(m_nextCoinLabel.get(), m_timeLabel.get(), kCaptionGap);
    }
    if (m_watchVideoLabel) {
        m_watchVideoLabel->setString(LocalizationManager::getInstance()->getLocalizedString("watch_video_free_coins"));
        // Right of the clapper, within the button.
        if (const float width = m_watchVideoLabel->getContentSize().width; width > kVideoLabelWidth)
            m_watchVideoLabel->setScale(kVideoLabelWidth / width);
    }
}

// The handlers capture a bare `this`, so each name added here needs its removal in onExit().
void MainMenuLayer::onEnter() {
    UILayer::onEnter();
    setTouchEnabled(true);
    scheduleUpdate();
    auto& centre = eng::NotificationCenter::shared();
    centre.addObserver(this, kCoinUpdate, [this](eng::Object*) { updateCoinUI(); });
    centre.addObserver(this, kGiftCountUpdate, [this](eng::Object*) { updateGiftNotificationLabel(); });
    centre.addObserver(this, kTrialpayClosed, [this](eng::Object*) {
        updateCoinUI();
        refreshAndReloadWindow();
    });
    centre.addObserver(this, kAdsCrossPressed, [this](eng::Object* sender) { adsCrossBtnCallBack(sender); });
    centre.addObserver(this, kCoinStoreClosed, [this](eng::Object*) { coinStoreClosed(); });
}

void MainMenuLayer::adsCrossBtnCallBack(eng::Object* /*sender*/) { AdsHandler::removeAds(); }

void MainMenuLayer::onExit() {
    // A menu off the screen hears nothing more of the social network, the ads or a refresh still out.
    FacebookManager& social = *FacebookManager::sharedFacebookManager();
    // Cleared only while it is still this menu: another screen may have registered itself
    // meanwhile and must keep its callbacks. The conversion to the delegate type comes first
    // because the menu has several base classes, and the comparison needs the pointer to that
    // base.
    if (FacebookDelegate* self = this; social.getDelegate() == self) social.setDelegate(nullptr);
    LoginHandler& login = *LoginHandler::sharedHandler();
    if (LoginHandlerDelegate* self = this; login.getDelegate() == self) login.setDelegate(nullptr);
    AdsHandler& ads = *AdsHandler::sharedAdsHandler();
    if (AdsDelegate* self = this; ads.getdelegate() == self) ads.setdelegate(nullptr);
    GameManager::sharedManager()->showAds(9);
    // This also drops a gifts popup still waiting out its delay.
    unscheduleAllSelectors();
    unscheduleUpdate();
    auto& centre = eng::NotificationCenter::shared();
    centre.removeObserver(this, kCoinUpdate);
    centre.removeObserver(this, kGiftCountUpdate);
    centre.removeObserver(this, kTrialpayClosed);
    centre.removeObserver(this, kAdsCrossPressed);
    centre.removeObserver(this, kCoinStoreClosed);
    m_startLabel = nullptr;
    m_startButton = m_friendButton = m_randomButton = m_nameButton = m_computerButton = nullptr;
    m_touchInProgress = false;
    UILayer::onExit();
}

// Keeps the video button, the scroll view's height and the list position in step, each frame. With
// the button shown the view is 1136 / 1.5 = about 757 high, without it 1136 / 1.36 = about 835.
void MainMenuLayer::update(float) {
    if (!m_watchVideoNode) return;
    m_watchVideoNode->setVisible(AdsHandler::isVideoAdsAvailableOnServer());
    const bool shown = m_watchVideoNode->isVisible();
    // A new view height keeps the top of the content in view, as the content was laid out for.
    if (const eng::Size view{640, 1136 / (shown ? 1.5f : 1.36f)};
        m_scrollView && m_scrollView->getViewSize().height != view.height) {
        m_scrollView->setViewSize(view);
        scrollToTop();
    }
    if (s_videoButtonFlag < 0) s_videoButtonFlag = shown ? 1 : 0;
    // The list jumps to its top on the first frame after the button settles and whenever it changes.
    if (s_videoButtonFlag == (shown ? 1 : 0)) {
        // Storing the opposite makes the jump happen once per change. Starting with the button
        // shown, the flag goes from -1 to 1, matches, and becomes 0; later frames compare 1 with 0
        // and do nothing. When the button hides, 0 matches 0, the list jumps again and the flag
        // becomes 1.
        s_videoButtonFlag = shown ? 0 : 1;
        scrollToTop();
    }
}

void MainMenuLayer::loadWindowData() {
    setScroller(0, 0);
    GameState* state = GameManager::sharedManager()->getGameState();
    // Gifts and awarded coins are looked at only when no sync or update is due, so not from a
    // model about to be replaced.
    if (!s_serverFetch && state && !state->isReSyncRequired() && !state->isUpdateRequired()) {
        checkNewGifts();
        checkServerAwardedCoins();
    }
    // The warm-up copy built at start-up never takes a pushed match: it waits for the menu on screen.
    if (isRunning()) openPushedGame();
}

void MainMenuLayer::onEnterTransitionDidFinish() {
    UILayer::onEnterTransitionDidFinish();
    GameManager::sharedManager()->showAds(9);
    // A valid tutorial step ends the entry here: no refresh, pushed match or gifts popup follows.
    if (GameTutorialManager* tutorial = GameManager::sharedManager()->getTutorialMGR();
        tutorial && tutorial->isTutorialValidForStep(4)) {
        // Step 1 is shown as 1, and any other current step as 4.
        tutorial->showTutorialStep(tutorial->getCurrentStep() == 1 ? 1 : 4, getParent());
        return;
    }
    GameManager* manager = GameManager::sharedManager();
    // A pushed match goes first: the gifts wait for another entry. It is looked at, not taken.
    Ref<eng::Dictionary> pushed = manager->getPushNotificationData(1);
    // Put back because openPushedGame() reads it from the manager again; in the refresh branch it
    // stays stored.
    if (pushed) manager->setPushNotificationData(pushed, 1);
    GameState* state = manager->getGameState();
    if (s_serverFetch || (state && (state->isReSyncRequired() || state->isUpdateRequired())))
        refreshAndReloadWindow();
    else
        openPushedGame();
    if (!pushed && FacebookManager::sharedFacebookManager()->isLoggedIn())
        scheduleOnce(&MainMenuLayer::showGiftsPopup, kGiftsDelay);
}

// Takes the pushed match from the manager and does not put it back, even when no list holds the
// match.
void MainMenuLayer::openPushedGame() {
    Ref<eng::Dictionary> pushed = GameManager::sharedManager()->getPushNotificationData(1);
    if (!pushed) return;
    const std::string gameId = pushed->text("gameID");
    bool opened = false;
    // Tried in the order your turn, their turn, finished. Once a list reports success the rest are
    // passed over, so at most one opens the match. The casts give the three list types one common
    // type to loop over.
    for (GameListTable* list :
         {static_cast<GameListTable*>(m_yourTurn.get()), static_cast<GameListTable*>(m_theirTurn.get()),
          static_cast<GameListTable*>(m_finished.get())})
        if (!opened && list) opened = list->loadGameFromPushNotification(gameId);
}
