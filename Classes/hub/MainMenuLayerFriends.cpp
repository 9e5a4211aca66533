// The start panel's ways to an opponent the player knows: a social-network friend through the friend picker, and a
// player found by user name through the search.
#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hub/MainMenuGameTutorial.h"
#include "hub/MainMenuLayer.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/SocialAccountLink.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr int kPopupZ = 100;
constexpr int kAdsOff = 9;
constexpr int kMenuTutorialStep = 4;

FacebookManager& social() { return *FacebookManager::sharedFacebookManager(); }
std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// True only if there is a user with an id object whose text is not empty. That says nothing about
// a live session, so startWithFriend checks the login as well.
bool hasSocialId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserFBID() && !user->getUserFBID()->value().empty();
}

void alert(std::string_view title, std::string_view message) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return;
    if (auto popup = AlertMessagePopup::create(localized(title), localized(message), ZXPopup::kDefaultFrame, true))
        scene->addChild(popup, kPopupZ);
}

// Every path that follows has to remove the blocker under this same tag, or the screen stays
// covered.
void raiseLoading() { BlockingLayer::addBlockingLayerWithText(localized("loading"), MainMenuLayer::kFriendsBlocker); }
}  // namespace

// With a linked id and a live login it asks for the friends at once. Otherwise the connect popup
// comes first, with askForFriends as the step after a successful login and this menu as its social
// delegate.
void MainMenuLayer::startWithFriend() {
    if (hasSocialId() && social().isLoggedIn()) return askForFriends();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    Ref<FacebookConnectPopup> connect = scene ? FacebookConnectPopup::getFacebookConnectPopupFromUIFile() : nullptr;
    if (!connect) return;
    connect->setLoginSuccessCallback(this, &MainMenuLayer::askForFriends);
    connect->setFbDelegate(this);
    scene->addChild(connect, kPopupZ);
}

void MainMenuLayer::askForFriends() {
    raiseLoading();
    fetchFreindsForTutorial();
    Utility::logFlurryEvent("FLURRY_EVENT_START_GAME_FB");
}

// Sends the friends request without raising a blocker; askForFriends does that first. The pending
// flag and the delegate are set before the request, so that even an immediate answer finds the
// menu ready.
void MainMenuLayer::fetchFreindsForTutorial() {
    m_friendsRequestPending = true;
    social().setDelegate(this);
    social().requestAppFriends();
    social().setFBNewGame(true);
}

void MainMenuLayer::fbFriendsListSuccess(eng::Array* friends) {
    if (!m_friendsRequestPending) return;
    // One answer per request: a second one would open the picker twice.
    m_friendsRequestPending = false;
    BlockingLayer::removeBlockingLayer(MainMenuLayer::kFriendsBlocker);
    // Holds the list until the account check answers. The lambda captures this reference by value,
    // so the friends outlive the current call.
    Ref<eng::Array> kept{friends};
    // The social account must be this player's before its friends are offered.
    SocialAccountLink::Options options;
    options.acceptWithoutSocialId = true;
    options.rememberFreeAccount = true;
    options.logoutWhenUnreachable = false;  // an unreachable server is no reason to leave the social network
    // The menu may be gone by the time the check answers; the weak reference then yields null and
    // the answer is dropped.
    eng::Weak<MainMenuLayer> self{this};
    m_link = SocialAccountLink::create(this, options, [self, kept](SocialAccountLink::Outcome outcome) {
        MainMenuLayer* menu = self.get();
        if (!menu) return;
        if (outcome == SocialAccountLink::Outcome::Accepted) return menu->showFacebookFriendWindow(kept.get());
        // An account that is not accepted opens no picker; only a running tutorial is told.
        menu->tutorialHook();
    });
    if (m_link) m_link->verifyLoggedInAccount();
}

// Stores the friends, then opens the picker directly if the last-connect times are already at
// hand. Otherwise it covers the screen and asks the server for them, and
// fbFriendLastConnectReceived opens the picker.
void MainMenuLayer::showFacebookFriendWindow(eng::Array* friends) {
    GameManager* manager = GameManager::sharedManager();
    manager->setFbFriends(Ref<eng::Array>{friends});
    if (manager->isFriendsLastConnectTimeAvailable()) return Utility::showFBFriendWindow(true, false);
    raiseLoading();
    Ref<eng::Array> ids = Utility::getFriendsFbid(friends);
    // With no ids there is nothing to ask the server, so the picker opens without times. No reply
    // will arrive to lift the blocker, so it is removed right here.
    if (!ids || ids->empty()) {
        Utility::showFBFriendWindow(false, false);
        BlockingLayer::removeBlockingLayer(MainMenuLayer::kFriendsBlocker);
        return;
    }
    eng::Weak<MainMenuLayer> self{this};
    // The reply may come after the menu has gone. The blocker is not part of the menu's state, so
    // it is removed in that case too.
    Server::sharedServer()->getLastConnectedTime(
        ids, 1, "facebookId", [self](eng::HttpClient* client, eng::HttpResponse* response) {
            if (MainMenuLayer* menu = self.get())
                menu->fbFriendLastConnectReceived(client, response);
            else
                BlockingLayer::removeBlockingLayer(MainMenuLayer::kFriendsBlocker);
        });
}

void MainMenuLayer::fbFriendLastConnectReceived(eng::HttpClient*, eng::HttpResponse* response) {
    // Comes before the checks, since each of the early returns below would otherwise leave the
    // screen covered.
    BlockingLayer::removeBlockingLayer(MainMenuLayer::kFriendsBlocker);
    if (response && response->getHttpRequest() &&
        response->getHttpRequest()->getRequestType() != eng::HttpRequest::Type::Post)
        return;
    // If the player has left the menu, the reply is dropped: no picker, no alert, and the times
    // are not stored.
    if (!isRunning()) return;
    const ServerReply reply(response);
    // A reply with "errors" is no list of times: kept, it would hide every friend's time for 15 minutes.
    if (!reply.ok()) {
        // A status of 0 or less is reported as an unreachable server; a failed reply with a
        // positive status is reported as a server error.
        return alert("oops",
                     reply.statusCode() <= 0 ? "server_unreachable_try_again_later" : "server_error_try_again_later");
    }
    eng::log("responseData: {}", reply.json().toStyledString());
    GameManager::sharedManager()->setFriendsLastConnectTime(reply.dictionary());
    GameManager::sharedManager()->showAds(kAdsOff);
    Utility::showFBFriendWindow(false, false);
}

// Common clean-up for the failure callbacks. Clearing the pending flag makes a late friends list
// count for nothing, because fbFriendsListSuccess returns without it.
void MainMenuLayer::friendsFailed() {
    m_friendsRequestPending = false;
    BlockingLayer::removeBlockingLayer(MainMenuLayer::kFriendsBlocker);
    // Only the menu's own registration is taken back; a delegate set by another screen in the
    // meantime stays.
    if (FacebookDelegate* delegate = this; social().getDelegate() == delegate) social().setDelegate(nullptr);
}

void MainMenuLayer::fbFriendsListFailed() { fbFriendRequestFailed(); }

void MainMenuLayer::fbFriendRequestFailed() {
    friendsFailed();
    if (isRunning()) alert("oops", "server_unreachable_try_again_later");
    tutorialHook();
}

// During the menu's tutorial step the overlay gets the failure in place of an alert.
// fbFriendRequestFailed, by contrast, raises the alert and then calls the tutorial as well.
void MainMenuLayer::fbLoginUnSuccessfull() {
    friendsFailed();
    GameTutorialManager* tutorial = GameManager::sharedManager()->getTutorialMGR();
    if (tutorial && tutorial->isTutorialValidForStep(kMenuTutorialStep)) return tutorialHook();
    if (isRunning()) alert("oops", "server_unreachable_try_again_later");
}

// Reports the failed login to the tutorial overlay. It does nothing unless the tutorial is at the
// menu's step and its current window really is the menu overlay, so callers may use it without
// checking first.
void MainMenuLayer::tutorialHook() {
    GameTutorialManager* tutorial = GameManager::sharedManager()->getTutorialMGR();
    if (!tutorial || !tutorial->isTutorialValidForStep(kMenuTutorialStep)) return;
    if (auto* overlay = dynamic_cast<MainMenuGameTutorial*>(tutorial->getCurrentWindow())) overlay->fbLoginFailed(true);
}

void MainMenuLayer::showFindPlayerPopUp() { PlayerSearch::openFindPopup(this); }
