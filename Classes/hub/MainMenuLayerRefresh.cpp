// The main menu's refresh from the server: the spinner and blocker while it waits, the sync or update through the
// login handler, the rebuilt lists sliding up to their top, and the upgrade check and store download after a sync.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "hub/MainMenuLayer.h"
#include "hub/MainMenuLayout.h"
#include "kit/ActivityIndicator.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "login/LoginAlerts.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "store/StoreManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;
using namespace main_menu_layout;

namespace {
constexpr float kRequestDelay = 0.75f;  // seconds between the pull and the request
constexpr float kPullLabelRoom = 40;    // design units above the content that keep the pull label in view
constexpr BlockerOwner kStoreBlocker{0, "main menu store download"};
constexpr const char* kCacheClearKey = "lastCacheClearTime";
constexpr double kCacheLifetime = 86400;  // seconds the social-network pictures are kept

// Without a tutorial manager no step is due, so the refresh goes ahead.
bool tutorialDue() {
    GameTutorialManager* tutorial = GameManager::sharedManager()->getTutorialMGR();
    return tutorial && tutorial->isTutorialValidForStep(4);
}
}  // namespace

// The offset with the pull label in view. Content 1500 high in a view of 900 with a label of 30
// gives -(1500 + 40 + 30 - 900) = -670, which is 70 past the top offset of -600. The label may be
// missing, but the scroll view must exist.
float MainMenuLayer::pulledOffsetY() const {
    const float label = m_pullLabel ? m_pullLabel->getContentSize().height : 0;
    return -((m_scrollView->getContentSize().height + kPullLabelRoom + label) - m_scrollView->getViewSize().height);
}

float MainMenuLayer::topOffsetY() const {
    // Content shorter than the view gives a positive offset: 500 in a view of 900 yields 400.
    return -(m_scrollView->getContentSize().height - m_scrollView->getViewSize().height);
}

// Starts a refresh in steps: the list moves to its pulled place, the blocker goes up, an open
// upgrade popup goes away and the request follows after the delay. While the tutorial step is due
// nothing happens at all.
void MainMenuLayer::refreshAndReloadWindow() {
    if (tutorialDue()) return;
    SoundManager::sharedSoundManager()->playRefreshPullSound();
    if (m_scrollView && m_pullLabel) {
        m_scrollView->setContentOffset({0, pulledOffsetY()}, true);
        if (Ref<ActivityIndicator> spinner = ActivityIndicator::activityIndicatorWithFile("zx-main-menu-spinner.png")) {
            const eng::Vec2 label = m_pullLabel->getPosition();
            const eng::Size size = spinner->getContentSize();
            spinner->setPosition({label.x - size.width, label.y + size.height / 2 - 8});
            spinner->setOpacity(200);
            spinner->setAnchorPoint({0.5f, 0.5f});
            // Takes away a spinner left from an earlier pull, so the container holds one under
            // this tag.
            m_scrollView->getContainer()->removeChildByTag(kTagSpinner);
            m_scrollView->getContainer()->addChild(spinner, 0, kTagSpinner);
            spinner->setHidesWhenStopped(true);
            spinner->startAnimating();
        }
    }
    // Goes up before the delay, so the wait for the request is covered too. Both success callbacks
    // and refreshFailed take it down.
    BlockingLayer::addInvisibleBlokingLayer(dynamic_cast<eng::Scene*>(getParent()), kRefreshBlocker);
    if (Ref<eng::Node> popup = m_activePopup.lock()) popup->removeFromParentAndCleanup(true);
    m_activePopup.reset();
    scheduleOnce(&MainMenuLayer::sendRefreshRequest, kRequestDelay);
}

void MainMenuLayer::sendRefreshRequest(float) {
    GameState* state = GameManager::sharedManager()->getGameState();
    // A full sync only when the state asks for one; without a state the plain update is used.
    if (state && state->isReSyncRequired())
        LoginHandler::sharedHandler()->syncData(this);
    else
        LoginHandler::sharedHandler()->updateFromServer(this);
}

// Throws away the scroll content and builds it again, then tells the caller whether the start
// panel had been expanded, so that it can be opened again.
bool MainMenuLayer::rebuildAfterRefresh() {
    // A disabled start label marks the expanded panel. It must be read before the label is dropped
    // below.
    const bool expanded = m_startLabel && !m_startLabel->isEnabled();
    if (m_scrollView) m_scrollView->removeFromParentAndCleanup(true);
    // The nodes behind these pointers went with the scroll view, so they are cleared before
    // loadWindowData sets up new ones.
    m_scrollView = nullptr;
    m_yourTurn = nullptr;
    m_theirTurn = nullptr;
    m_finished = nullptr;
    m_startLabel = nullptr;
    m_startButton = m_friendButton = m_randomButton = m_nameButton = m_computerButton = nullptr;
    setServerFetch(false);
    updateCoinUI();
    loadWindowData();
    // The new lists slide up to their top from where the pulled list was.
    m_scrollView->setContentOffset({0, pulledOffsetY()}, false);
    m_scrollView->setContentOffset({0, topOffsetY()}, true);
    return expanded;
}

void MainMenuLayer::loginSuccessfull() {
    // Passes the new label as the sender, as a tap on it would, to expand the rebuilt panel.
    if (rebuildAfterRefresh() && m_startLabel) newGameCallback(m_startLabel);
    BlockingLayer::removeBlockingLayer(kRefreshBlocker);
    // Any upgrade popup holds the download back; if the player may choose, the "later" button
    // starts it.
    if (!checkForceUpgrade()) downloadStores();
    SoundManager::sharedSoundManager()->playRefreshDoneSound();
}

void MainMenuLayer::downloadStores() {
    GameState* state = GameManager::sharedManager()->getGameState();
    BlockingLayer::addBlockingLayerWithText(localized("fetching_data"), nullptr, kStoreBlocker);
    StoreManager::sharedManager()->setStoreVersion(state ? state->getStoreVersion() : nullptr);
    // The menu hears the result itself: it stays on screen with whatever it shows.
    StoreManager::sharedManager()->downloadAllStores(this, false);
}

void MainMenuLayer::allStoreDownloaded() { BlockingLayer::removeBlockingLayer(kStoreBlocker); }

void MainMenuLayer::storeDownloadFailed(const std::string&) {
    BlockingLayer::removeBlockingLayer(kStoreBlocker);
    // The alert may outlive the menu, and a retry then does nothing.
    eng::Weak<MainMenuLayer> self{this};
    login_alerts::showAlert("data_fetching_failed", "server_unreachable_try_again", "retry", [self] {
        if (Ref<MainMenuLayer> menu = self.lock()) menu->downloadStores();
    });
}

void MainMenuLayer::updateSuccessfull() {
    if (rebuildAfterRefresh() && m_startLabel) newGameCallback(m_startLabel);
    if (GameState* state = GameManager::sharedManager()->getGameState()) {
        // Records when the data was fetched and clears the sync request, so the next refresh is a
        // plain update unless a sync is asked for again.
        state->setLastUpdateTime(state->getCurrentTime());
        state->setReSyncRequired(false);
    }
    BlockingLayer::removeBlockingLayer(kRefreshBlocker);
    SoundManager::sharedSoundManager()->playRefreshDoneSound();
}

// The shared end of a failed sync or update. The old lists stay, so the spinner is removed and
// they go back to their top without a slide.
void MainMenuLayer::refreshFailed(kServerError error, bool update) {
    BlockingLayer::removeBlockingLayer(kRefreshBlocker);
    if (m_scrollView) {
        m_scrollView->getContainer()->removeChildByTag(kTagSpinner);
        m_scrollView->setContentOffset({0, topOffsetY()}, false);
    }
    updateCoinUI();
    // A late reply leaves an off-screen menu as it is.
    if (!isRunning()) return;
    const bool unreachable = error == -1;
    // The title "error" is for an update the server answered with a failure. An update that fails
    // with -1, or any failed sync, is titled "oops".
    login_alerts::showAlert(update && !unreachable ? "error" : "oops",
                            unreachable ? "server_unreachable_try_again_later" : "sorry_unable_load_data");
}

void MainMenuLayer::loginFailed(kServerError error) { refreshFailed(error, false); }
void MainMenuLayer::updateFailed(kServerError error) { refreshFailed(error, true); }

// Returns true when a popup was shown, which tells loginSuccessfull not to start the store
// download. A forced upgrade is tested first and so wins over the optional one.
bool MainMenuLayer::checkForceUpgrade() {
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state || !isRunning()) return false;
    if (state->isForceUpgrade()) {
        login_alerts::showForcedUpgrade();
        return true;
    }
    if (!state->isNewVersion()) return false;
    eng::Weak<MainMenuLayer> self{this};
    const Ref<eng::Node> popup = login_alerts::showUpgradeChoice(
        "later",
        [self] {
            // Choosing "later" resumes the download that the popup held back; the other button
            // opens the store page and starts none.
            if (Ref<MainMenuLayer> menu = self.lock()) {
                menu->downloadStores();
                menu->forgetPopup();
            }
        },
        [self] {
            login_alerts::openStorePage();
            if (Ref<MainMenuLayer> menu = self.lock()) menu->forgetPopup();
        });
    // Remembered so that forgetPopup can close it and a new refresh can remove it. The popup may
    // vanish on its own, so each use locks the handle first.
    m_activePopup = popup.get();
    return true;
}

void MainMenuLayer::forgetPopup() {
    if (Ref<eng::Node> popup = m_activePopup.lock()) login_alerts::closePopup(popup);
    m_activePopup.reset();
}

void MainMenuLayer::updateCache() {
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state) return;
    auto& defaults = eng::UserDefault::shared();
    const double last = defaults.getDoubleForKey(kCacheClearKey);
    const double now = state->getCurrentTime();
    // A stored time of 0 means no clearing is on record, so the pictures go at once. Otherwise,
    // after a clearing at 1000, they stay at 87399 and are deleted from 87400 on.
    if (last != 0 && now - last < kCacheLifetime) return;
    Utility::deleteFBPicCacheFiles();
    defaults.setDoubleForKey(kCacheClearKey, now);
    defaults.flush();
}

void MainMenuLayer::checkServerAwardedCoins() {
    Ref<eng::Dictionary> awarded = GameManager::sharedManager()->getPushNotificationData(2);
    if (!awarded) return;
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    Ref<AlertMessagePopup> alert =
        AlertMessagePopup::create(localized("coins_awarded"), awarded->text("server-coins"), "zx-popup.png", true);
    if (scene && alert) scene->addChild(alert, 100);
}
