/*
 * Takes the player from a saved log-in to the first window and handles the server's replies on the
 * way. A log-in or registration reply yields the profile; the sync that follows loads the game,
 * and only its reply tells the delegate of success. When the handler is its own delegate, success
 * leads on to the upgrade alerts, the store downloads and then the intro or main menu, while
 * failure opens a retry alert. The log-in, sync and update requests share one delegate slot, so
 * whoever asked last hears the answers still on their way.
 */
#include "login/LoginHandler.h"

#include "bridges/AdsHandler.h"
#include "bridges/FacebookManager.h"
#include "bridges/InAppManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "login/LoginAlerts.h"
#include "login/MainLoadingWindow.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "store/StoreManager.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {
// The store download adds and removes its blocking layer under this one owner, apart from
// kLoginBlocker.
constexpr BlockerOwner kStoreBlocker{0, "login store download"};

// Returned by reference so that sharedHandler() can fill the slot and purgeSharedHandler() can
// empty it.
eng::Ref<LoginHandler>& shared() {
    static eng::Ref<LoginHandler> handler;
    return handler;
}
// No sync reply has arrived yet in this process.
bool s_firstSync = true;

eng::UserDefault& defaults() { return eng::UserDefault::shared(); }

/// The error of a failed log-in or registration reply: the server's first code, else 100.
kServerError loginError(const ServerReply& reply) {
    const Json::Value& errors = reply.value("errors");
    // A lost reply, a missing error list and an empty one all end up as 100.
    if (reply.received() && errors.isArray() && !errors.empty()) return reply.errorCode();
    return 100;
}

}  // namespace

LoginHandler* LoginHandler::sharedHandler() {
    // Creation and registration go together, so a handler observes the notification once; after a
    // purge the next call makes and registers a new one.
    if (!shared()) {
        shared() = eng::Ref<LoginHandler>{new LoginHandler};
        eng::NotificationCenter::shared().addObserver(shared().get(), "trailpay-closed",
                                                      {shared().get(), &LoginHandler::trialpayViewClosed});
    }
    return shared().get();
}

void LoginHandler::purgeSharedHandler() {
    // Observers go while the slot is still full, since after the reset there is no pointer left to
    // remove them by.
    if (shared()) eng::NotificationCenter::shared().removeAllObservers(shared().get());
    shared().reset();
    s_firstSync = true;
}

LoginHandler::~LoginHandler() = default;

LoginHandlerDelegate* LoginHandler::getDelegate() const { return m_delegateWatch ? m_delegate : nullptr; }

// The delegate must also be an eng::Object. For any other type the cast gives null, the watch
// stays empty and getDelegate() answers null, so that delegate would never be told anything.
void LoginHandler::setDelegate(LoginHandlerDelegate* delegate) {
    m_delegate = delegate;
    m_delegateWatch = dynamic_cast<eng::Object*>(delegate);
}

// Requests.

void LoginHandler::login(LoginHandlerDelegate* delegate) {
    const std::string userId = defaults().getStringForKey("userID");
    if (userId.empty()) {
        MainLoadingWindow::removeMainLoadingWindow();
        WindowManager::sharedWindowManager()->showLoginWindow(kTransitionReplace);
        return;
    }
    // A null delegate here means the handler itself, which puts the result on the launch road. The
    // other requests keep null as it is and then report to nobody.
    setDelegate(delegate ? delegate : this);
    MainLoadingWindow::showWaiting(true);
    auto user = eng::Dictionary::create();
    user->setText(userId, "id");
    user->setText(defaults().getStringForKey("nick"), "nick");
    // The saved id and nick serve as the user data until the sync reply arrives, so a player is in
    // place before the request goes out.
    GameManager::sharedManager()->setUserData(user);
    syncData(getDelegate());
}

void LoginHandler::autoLogin(LoginHandlerDelegate* delegate) {
    setDelegate(delegate);
    Server::sharedServer()->autoLogin({this, &LoginHandler::onLoginReply});
}

void LoginHandler::registerUser(const std::string& email, const std::string& password, LoginHandlerDelegate* delegate) {
    setDelegate(delegate);
    Server::sharedServer()->registerWithEmail(email, password, {this, &LoginHandler::onLoginReply});
}

void LoginHandler::loginWithEmail(const std::string& email, const std::string& password,
                                  LoginHandlerDelegate* delegate) {
    setDelegate(delegate);
    Server::sharedServer()->loginWithEmail(email, password, {this, &LoginHandler::onLoginReply});
}

void LoginHandler::loginWithFbID(const std::string& facebookId, LoginHandlerDelegate* delegate) {
    setDelegate(delegate);
    Server::sharedServer()->loginWithFB(facebookId, {this, &LoginHandler::onLoginReply});
}

void LoginHandler::registerWithFbID(const std::string& facebookId, const std::string& nick,
                                    const std::optional<std::string>& age, const std::optional<std::string>& gender,
                                    LoginHandlerDelegate* delegate) {
    setDelegate(delegate);
    Server::sharedServer()->registerWithFB(facebookId, nick, age, gender, {this, &LoginHandler::onLoginReply});
}

// onLoginReply() and fbLoginSuccessfull() pass getDelegate() back in, which keeps the first asker
// in place for the sync's result.
void LoginHandler::syncData(LoginHandlerDelegate* delegate) {
    setDelegate(delegate);
    Server::sharedServer()->serverSync({this, &LoginHandler::onSyncReply});
}

void LoginHandler::updateFromServer(LoginHandlerDelegate* delegate) {
    setDelegate(delegate);
    Server::sharedServer()->getUpdates({this, &LoginHandler::onUpdateReply});
}

// Clears only what login() starts from, so the next login() opens the login window. The game data
// in memory and the stored push token stay.
void LoginHandler::logout() {
    defaults().setStringForKey("userID", "");
    defaults().setStringForKey("nick", "");
    defaults().flush();
}

// Replies.

void LoginHandler::onLoginReply(eng::HttpClient*, eng::HttpResponse* response) {
    const ServerReply reply{response};
    eng::log("Login Response: {}", response ? response->getResponseData() : std::string());
    // A profile without an id would leave the game with no player to sign requests for.
    if (reply.ok() && reply.json().size() > 0 && !reply.text("id").empty()) {
        auto profile = reply.dictionary();
        GameManager::sharedManager()->setUserData(profile);
        // Saved before the sync, so that a sync that fails still leaves an id for login() to start
        // from next time.
        defaults().setStringForKey("userID", reply.text("id"));
        defaults().setStringForKey("nick", reply.text("nick"));
        defaults().flush();
        syncData(getDelegate());
        return;
    }
    // Only failure is reported from here; success waits until onSyncReply() has the game data.
    if (LoginHandlerDelegate* delegate = getDelegate()) delegate->loginFailed(loginError(reply));
}

void LoginHandler::onSyncReply(eng::HttpClient*, eng::HttpResponse* response) {
    // Cleared before the reply is examined, so the ads step runs on the first reply even if that
    // one failed, and not again until purgeSharedHandler() sets the flag.
    if (s_firstSync) {
        s_firstSync = false;
        AdsHandler::performPostGameStateOperations();
    }
    const ServerReply reply{response};
    if (!reply.received()) {
        // Tells two kinds of lost reply apart: a status of -5 is reported as -1, a status of 0 as
        // 100.
        if (LoginHandlerDelegate* delegate = getDelegate()) delegate->loginFailed(reply.statusCode() < 0 ? -1 : 100);
        return;
    }
    eng::log("server sync response = {} ", response->getResponseData());
    // A reply that carries no profile, or carries errors, would replace the player with nobody.
    const bool usable = reply.ok() && reply.value("userProfile").isObject() && !reply.value("userProfile").empty();
    const auto sync = usable ? GameParser::parseGameSyncData(response->getResponseData()) : nullptr;
    // An unusable reply, a failed parse and an empty result all leave the current game data
    // untouched.
    if (!sync || sync->empty()) {
        if (LoginHandlerDelegate* delegate = getDelegate()) delegate->loginFailed(100);
        return;
    }
    // Has to come before loginSuccessfull(), which reads the upgrade flags from the game state, as
    // downloadStore() later reads the store version.
    GameManager::sharedManager()->setData(sync);
    // Coin packs paid for whose credit the server has not confirmed go again, as they were first sent.
    InAppManager::sharedInAppManager()->sendHeldCredits();
    if (LoginHandlerDelegate* delegate = getDelegate()) delegate->loginSuccessfull();
    const std::string token = Server::sharedServer()->pushToken();
    // A token that came before log-in could not be sent for want of a user id, so each successful
    // sync offers it again.
    if (!token.empty()) updatePushID(token);
}

void LoginHandler::onUpdateReply(eng::HttpClient*, eng::HttpResponse* response) {
    const ServerReply reply{response};
    if (!reply.received()) {
        if (LoginHandlerDelegate* delegate = getDelegate()) delegate->updateFailed(reply.statusCode() < 0 ? -1 : 100);
        return;
    }
    eng::log("Post Request Completed!");
    eng::log("server update response = {} ", response->getResponseData());
    if (!reply.ok() || reply.json().empty()) {
        if (LoginHandlerDelegate* delegate = getDelegate()) delegate->updateFailed(100);
        return;
    }
    GameManager* manager = GameManager::sharedManager();
    // Coins are taken over even when the reply brings no game lists. Those come as a string that
    // is itself JSON, hence the second parse below.
    if (GameState* state = manager->getGameState()) state->takeCoinReply(reply.dictionary());
    // Without game lists the lists stay as they are.
    if (reply.value("gameDataJson").isString())
        manager->setPartialDataFromData(GameParser::parseGameDataJson(reply.text("gameDataJson")));
    if (LoginHandlerDelegate* delegate = getDelegate()) delegate->updateSuccessfull();
}

// The server is told only of a change and only for a known player. With "a" stored, token "a"
// sends nothing, while "b" sends both, the old and the new.
void LoginHandler::updatePushID(const std::string& token) {
    eng::log("Push token {}", token);
    Server::sharedServer()->setPushToken(token);
    const std::string stored = defaults().getStringForKey("pushToken");
    const std::string userId = defaults().getStringForKey("userID");
    if ((stored.empty() || stored != token) && !userId.empty())
        Server::sharedServer()->updatePushToken(userId, stored, token, {this, &LoginHandler::onPushReply});
}

void LoginHandler::onPushReply(eng::HttpClient*, eng::HttpResponse* response) {
    const ServerReply reply{response};
    if (!reply.ok() || reply.json().empty() || reply.text("curDevicePushId").empty()) return;
    // Stores the token the server sent back, not the one sent to it. After a failed update the old
    // value remains, so the next sync finds a difference and tries again.
    defaults().setStringForKey("pushToken", reply.text("curDevicePushId"));
    defaults().flush();
}

void LoginHandler::trialpayViewClosed(eng::Object*) {
    if (GameState* state = GameManager::sharedManager()->getGameState()) state->setUpdateRequired();
}

// The launch road.

void LoginHandler::loginSuccessfull() {
    BlockingLayer::removeBlockingLayer(kLoginBlocker);
    GameState* state = GameManager::sharedManager()->getGameState();
    // The forced upgrade is tested first and ends the road, as no download follows it. Without a
    // game state both tests are skipped and the downloads start.
    if (state && state->isForceUpgrade()) {
        login_alerts::showForcedUpgrade();
        return;
    }
    if (state && state->isNewVersion()) return showUpgradeChoice("later");
    downloadStore();
}

void LoginHandler::showUpgradeChoice(std::string_view confirmKey) {
    // Each popup starts undecided. If the flag were still true from an earlier one,
    // continueAfterUpgradeChoice() would return at once and the downloads would never start.
    m_upgradeChosen = false;
    const eng::Ref<eng::Node> popup = login_alerts::showUpgradeChoice(confirmKey, {this, &LoginHandler::onUpgradeLater},
                                                                      {this, &LoginHandler::onUpgradeNow});
    m_upgradePopup = popup.get();
}

void LoginHandler::continueAfterUpgradeChoice(bool openStorePage) {
    if (m_upgradeChosen) return;
    // Set before the popup is closed, because its removal reports a confirmation as well. With
    // "upgrade" the flag turns true, the store page opens, the popup closes and the downloads
    // start; the later confirmation then finds the flag set and cannot start them twice.
    m_upgradeChosen = true;
    if (openStorePage) login_alerts::openStorePage();
    login_alerts::closePopup(m_upgradePopup.get());
    m_upgradePopup.reset();
    downloadStore();
}

// The error code is ignored: whatever went wrong, the player gets the same text and a retry.
void LoginHandler::loginFailed(kServerError) {
    BlockingLayer::removeBlockingLayer(kLoginBlocker);
    MainLoadingWindow::showWaiting(false);
    login_alerts::showAlert("log_in_failed", "server_unreachable_try_again", "retry",
                            {this, &LoginHandler::retryLogin});
}

void LoginHandler::retryLogin() {
    if (m_upgradePopup) login_alerts::closePopup(m_upgradePopup.get());
    m_upgradePopup.reset();
    // Null makes the handler its own delegate, so a retry always follows the launch road.
    login(nullptr);
}

// Also the action of the retry button, so it puts back the waiting sign and the blocker that
// storeDownloadFailed() took down.
void LoginHandler::downloadStore() {
    GameState* state = GameManager::sharedManager()->getGameState();
    MainLoadingWindow::showWaiting(true);
    BlockingLayer::addBlockingLayerWithText(LocalizationManager::getInstance()->getLocalizedString("fetching_data"),
                                            nullptr, kStoreBlocker);
    // The version is handed over before the downloads begin; it is null when there is no game
    // state.
    StoreManager::sharedManager()->setStoreVersion(state ? state->getStoreVersion() : nullptr);
    StoreManager::sharedManager()->downloadAllStores(this, false);
}

// Reports one store only; the road goes on in allStoreDownloaded().
void LoginHandler::storeDownloadSuccess(const std::string& storeId, eng::Dictionary*) {
    eng::log("{} store downloaded", storeId);
}

void LoginHandler::storeDownloadFailed(const std::string&) {
    BlockingLayer::removeBlockingLayer(kStoreBlocker);
    MainLoadingWindow::showWaiting(false);
    login_alerts::showAlert("data_fetching_failed", "server_unreachable_try_again", "retry",
                            {this, &LoginHandler::downloadStore});
}

void LoginHandler::allStoreDownloaded() {
    BlockingLayer::removeBlockingLayer(kStoreBlocker);
    GameManager* manager = GameManager::sharedManager();
    User* user = manager->getUser();
    if (user && user->getisFacebookLogin() && user->getUserFBID() && !user->getUserFBID()->value().empty()) {
        // With no delegate set, the outcome of this log-in does not reach fbLoginSuccessfull(),
        // which would sync again and run the launch road a second time.
        FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
        FacebookManager::sharedFacebookManager()->login();
    }
    GameTutorialManager* tutorial = manager->getTutorialMGR();
    // The intro needs both an unset "is-intro-shown" and a tutorial still valid for step 1; in all
    // other cases, a missing tutorial manager included, the main menu opens.
    if (!defaults().getBoolForKey("is-intro-shown") && tutorial && tutorial->isTutorialValidForStep(1)) {
        Utility::logGameAnalyticsDesignEvent("30_TUT_START");
        // The stored "Yes" limits this event to one per installation's saved settings, while the
        // tutorial event above is logged each time the intro opens.
        if (defaults().getStringForKey("22_LOGIN_NEW_USER") != "Yes" && !manager->isTutorialAlreadyPlayed()) {
            defaults().setStringForKey("22_LOGIN_NEW_USER", "Yes");
            defaults().flush();
            Utility::logGameAnalyticsDesignEvent("22_LOGIN_NEW_USER");
        }
        WindowManager::sharedWindowManager()->showIntroWindow(kTransitionSlideFromRight);
    } else {
        WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromRight, false, "");
    }
    Utility::preLoadAllCCBs();
}

// The social network, while the handler is its delegate.

void LoginHandler::fbLoginSuccessfull() {
    eng::log("facebook login success");
    FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    // The id goes into the user before the sync is sent; if the network gives none, it becomes an
    // empty string, which allStoreDownloaded() treats as no id.
    if (User* user = GameManager::sharedManager()->getUser())
        user->setUserFBID(eng::String::create(FacebookManager::sharedFacebookManager()->getFbid().value_or("")));
    syncData(getDelegate());
}

void LoginHandler::fbLoginUnSuccessfull() {
    FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    // A code of its own, distinct from the 100 and -1 of a failed sync.
    if (LoginHandlerDelegate* delegate = getDelegate()) delegate->loginFailed(900);
}

void LoginHandler::fbFriendRequestFailed() {
    BlockingLayer::removeBlockingLayer(kLoginBlocker);
    // A set flag swallows this one failure and is cleared, so the next failure shows the alert
    // again.
    if (FacebookManager::sharedFacebookManager()->getRootPopupShown())
        return FacebookManager::sharedFacebookManager()->setRootPopupShown(false);
    login_alerts::showAlert("oops", "server_unreachable_try_again_later");
}
