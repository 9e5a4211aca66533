// The like button: the product's page on the social network, the check when the player comes back, the server's
// record of the like with its retry, and the coins it may award.
#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hub/MainMenuLayer.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/CoinsRecievedAnimation.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/SocialAccountLink.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

// Raised just before the page opens and lowered by checkFacebookLike, so while it is true a page
// visit has not been checked yet. Being static, it keeps its value when one menu is destroyed and
// another is built.
bool MainMenuLayer::s_isFBLike = false;

namespace {
// One key for three uses: the local flag that is read, the name sent to the server, and the
// flagTitle expected back in the reply.
constexpr const char* kPageFlag = "fb";
// The add and the removes in this flow must name the same owner, so they share this constant.
constexpr BlockerOwner kUpdateBlockerOwner{0, "page like update"};
constexpr int kPopupZ = 100;

FacebookManager& social() { return *FacebookManager::sharedFacebookManager(); }
std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
GameState* state() { return GameManager::sharedManager()->getGameState(); }

// A missing user, a missing id and an empty id all count as having none.
bool hasSocialId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserFBID() && !user->getUserFBID()->value().empty();
}

// Does nothing without a running scene or a popup, so callers can pass the result of create
// straight in.
void addAlert(const Ref<AlertMessagePopup>& popup) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (scene && popup) scene->addChild(popup, kPopupZ);
}
}  // namespace

// Reaches fbConnectOpenFBPageLike by one of two ways: at once when the player has a social id and
// a live login, otherwise through the connect popup's success callback. An id without a login, or
// a login without an id, still goes through the popup.
void MainMenuLayer::openPageLike() {
    Utility::logFlurryEvent("FLURRY_EVENT_FACEBOOK_BUTTON_CLICKED");
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (hasSocialId() && social().isLoggedIn()) return fbConnectOpenFBPageLike();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    // The popup is not even built without a scene, so the one null check below also covers the
    // scene used after it.
    Ref<FacebookConnectPopup> connect = scene ? FacebookConnectPopup::getFacebookConnectPopupFromUIFile() : nullptr;
    if (!connect) return;
    connect->setLoginSuccessCallback(this, &MainMenuLayer::fbConnectOpenFBPageLike);
    scene->addChild(connect, kPopupZ);
}

// A like that is already recorded ends in an alert: the page stays closed and s_isFBLike is left
// as it was.
void MainMenuLayer::fbConnectOpenFBPageLike() {
    if (state() && state()->getFlagValueForKey(kPageFlag))
        return addAlert(AlertMessagePopup::create(localized("already_liked"), localized("already_liked_fb_page"),
                                                  ZXPopup::kDefaultFrame, true));
    // The mark and the delegate are set before the page opens, so a callback made during the call
    // already finds this menu in place.
    s_isFBLike = true;
    social().setDelegate(this);
    social().openFBPage();
}

void MainMenuLayer::fbLoginSuccessfull() {
    BlockingLayer::removeBlockingLayer(kUpdateBlockerOwner);
    // An account that is the player's already needs nothing more: the page opens after its own login.
    const std::optional<std::string> loggedIn = social().getFbid();
    const User* user = GameManager::sharedManager()->getUser();
    const eng::String* mine = user ? user->getUserFBID() : nullptr;
    const eng::String* other = LoginHandler::sharedHandler()->getOtherFbId();
    // Either known id is enough: with "A" logged in, a player without an id but with "A" as the
    // other id returns here. An absent or empty login id matches nothing and goes on to the
    // verification.
    if (loggedIn && !loggedIn->empty() &&
        ((mine && mine->value() == *loggedIn) || (other && other->value() == *loggedIn)))
        return;
    // Opening the page asked for a login: the social account must be this player's before the page opens.
    SocialAccountLink::Options options;
    options.loginBlockerText = "please_wait";
    options.loginBlockerOwner = &SocialAccountLink::kRequestBlockerOwner;
    options.rememberFreeAccount = true;
    options.logoutWhenUnreachable = false;  // an unreachable server is no reason to leave the social network
    // The member keeps the link alive after this method returns. The callback captures nothing of
    // the menu and opens the page on Accepted; other outcomes leave it closed.
    m_link = SocialAccountLink::create(this, options, [](SocialAccountLink::Outcome outcome) {
        if (outcome == SocialAccountLink::Outcome::Accepted) social().openFBPage();
    });
    if (m_link) m_link->verifyLoggedInAccount();
}

// Lowers the mark even when a check is already running, but sends no second request until
// fbPageFailed or fbPageLiked has answered the first.
void MainMenuLayer::checkFacebookLike() {
    s_isFBLike = false;
    if (m_pageLikeCheckPending) return;
    // Set before the request: if the answer came within the call, setting it afterwards would
    // leave it true and block later checks.
    m_pageLikeCheckPending = true;
    social().setDelegate(this);
    social().requestPageLike();
}

void MainMenuLayer::fbPageFailed() { m_pageLikeCheckPending = false; }

void MainMenuLayer::fbPageLiked(bool liked) {
    // Cleared ahead of the early returns, since a "not liked" answer must also let the next check
    // through.
    m_pageLikeCheckPending = false;
    if (!liked || !state() || state()->getFlagValueForKey(kPageFlag)) return;
    BlockingLayer::addBlockingLayerWithText(localized("updating_data"), kUpdateBlockerOwner);
    // The reply may come after the menu is gone. The weak reference then yields null, and the
    // blocker still has to be taken down here.
    eng::Weak<MainMenuLayer> self{this};
    Server::sharedServer()->updateFlag(kPageFlag, [self](eng::HttpClient* client, eng::HttpResponse* response) {
        if (MainMenuLayer* menu = self.get()) return menu->flagUpdateRequestCompleted(client, response);
        BlockingLayer::removeBlockingLayer(kUpdateBlockerOwner);
    });
}

void MainMenuLayer::flagUpdateRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kUpdateBlockerOwner);
    Ref<eng::Dictionary> reply;
    if (response && response->isSucceed()) {
        eng::log("Update data Content: {}", response->getResponseData());
        reply = GameParser::getDictFromJSON(response->getResponseData());
    }
    // No usable reply, an empty one and one that carries "errors" all take the retry path, and
    // none of them touches the game state.
    if (!reply || reply->count() == 0 || reply->objectForKey("errors")) {
        // The request itself is kept so that retryFlagRequest can send the same one again.
        m_storedRequest = response ? Ref<eng::HttpRequest>{response->getHttpRequest()} : nullptr;
        if (!isRunning()) return;
        Ref<AlertMessagePopup> alert = AlertMessagePopup::create(
            localized("oops"), localized("server_unreachable_try_again"), this, &MainMenuLayer::retryFlagRequest);
        if (alert) alert->setButtonText(localized("retry"));
        return addAlert(alert);
    }
    const int reward = reply->intValue("reward");
    const std::string title = reply->text("flagTitle");
    // Only the alerts depend on the menu being on screen; the flag and the coins below are stored
    // either way.
    if (title == kPageFlag && isRunning()) {
        if (reward < 1) {
            addAlert(AlertMessagePopup::create(localized("page_liked"), localized("page_liked_thanks_support"),
                                               ZXPopup::kDefaultFrame, true));
        } else {
            // Held until the alert closes: a reward of 25 is named in the text now and animated by
            // AlertMessagePopUpClosed, while a reward of 0 takes the plain thanks above.
            m_awardedCoins = reward;
            addAlert(AlertMessagePopup::create(
                localized("page_liked"),
                localized("you_have_been_awarded") + " " + std::to_string(reward) + " " + localized("coins") + "!",
                this, &MainMenuLayer::AlertMessagePopUpClosed));
        }
    }
    // Stores the title the server sent. For the page flag this is what later turns the like
    // button's tap into the "already liked" alert.
    if (!title.empty() && state()) state()->setFlagValueForKey(title, true);
    if (state()) state()->takeCoinReply(reply);
    updateCoinUI();
}

void MainMenuLayer::retryFlagRequest(eng::Object* sender) {
    if (auto* alert = dynamic_cast<AlertMessagePopup*>(sender)) alert->disbaleUIButtons();
    // Moving the request out empties the member, so one stored request is resent at most once and
    // a second call stops at the check below.
    Ref<eng::HttpRequest> request = std::move(m_storedRequest);
    if (!request) return;
    // The failed reply took the blocker down, so it goes up again for the resend.
    BlockingLayer::addBlockingLayerWithText(localized("updating_data"), kUpdateBlockerOwner);
    eng::HttpClient::shared().send(request.get());
}

void MainMenuLayer::AlertMessagePopUpClosed(eng::Object*) {
    eng::log("MainMenuLayer: AlertMessagePopUpClosed");
    if (m_awardedCoins > 0)
        if (Ref<CoinsRecievedAnimation> coins =
                CoinsRecievedAnimation::getCoinsRecievedAnimationFromCCB(m_awardedCoins))
            addChild(coins, kPopupZ);
    // Reset so that closing a later alert cannot play the same award again.
    m_awardedCoins = 0;
}
