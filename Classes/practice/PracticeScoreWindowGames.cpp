// The practice result's ways out: real games against a random opponent, a player found by name or a social-network
// friend, and the social connection that shows the friends' scores.
#include "bridges/FacebookManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/MatchStarter.h"
#include "kit/SocialAccountLink.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "practice/PracticeScoreWindow.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr int kPopupZ = 100;
constexpr const char* kChargeKnownKey = "max-random-popup";
// Stops a second tap on an answer button while its popup is closing. A sender that is no menu item
// is ignored.
void disableButton(eng::Object* sender) {
    if (auto* button = dynamic_cast<eng::MenuItem*>(sender)) button->setEnabled(false);
}
FacebookManager& social() { return *FacebookManager::sharedFacebookManager(); }
// True only for a user with a non-empty social id; a missing user, a missing id and an empty id
// all count as none.
bool hasSocialId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserFBID() && !user->getUserFBID()->value().empty();
}
}  // namespace

// Starts a random match, asks about the extra charge first, or opens the coin store. The purse is
// read once so that both checks below judge the same coins.
void PracticeScoreWindow::startRandomGame() {
    SoundManager::sharedSoundManager()->playNewGameButtonPressed("random");
    const MatchStarter::Purse purse = MatchStarter::purse();
    if (purse.coins < purse.startCost) {
        showInAppWindow(true);
        return Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
    }
    // The second argument says whether the extra charge has been agreed to: false here, true in
    // startChargedRandomGame. The coin store can still be the verdict although the plain start
    // cost was covered above.
    switch (MatchStarter::judgeRandom(purse, false)) {
        case MatchStarter::Verdict::CoinStore:
            showInAppWindow(true);
            return Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
        case MatchStarter::Verdict::Start:
            return MatchStarter::requestRandomOpponent(this);
        case MatchStarter::Verdict::AskAboutCharge:
            break;
    }
    // A player who has been told once about the charge is not asked again.
    if (eng::UserDefault::shared().getBoolForKey(kChargeKnownKey)) return startChargedRandomGame();
    // The reject handler comes first and the accept handler second; swapping them would charge
    // players who decline.
    Ref<BinaryOptionPopup> question = MatchStarter::createChargeQuestion(
        {this, &PracticeScoreWindow::rejectMoreRandomGames}, {this, &PracticeScoreWindow::acceptMoreRandomGames});
    if (!question || !getParent()) return;
    // The question hangs on the parent, not on this window, so it does not go away with the
    // window's own children and is reached through m_screenPopup.
    getParent()->addChild(question, kPopupZ);
    m_screenPopup = question.get();
}

// m_screenPopup is weak, so a popup that is already gone reads as null and nothing is closed. A
// node that is not a ZXPopup is merely forgotten.
void PracticeScoreWindow::closeScreenPopup() {
    if (auto* popup = dynamic_cast<ZXPopup*>(m_screenPopup.get())) popup->closePopup(nullptr);
    m_screenPopup = nullptr;
}

void PracticeScoreWindow::rejectMoreRandomGames(eng::Object* sender) {
    disableButton(sender);
    closeScreenPopup();
}

// The question is closed before the charged start, because that step can open the store or
// register another popup in m_screenPopup, which closing afterwards would hit instead.
void PracticeScoreWindow::acceptMoreRandomGames(eng::Object* sender) {
    disableButton(sender);
    closeScreenPopup();
    startChargedRandomGame();
}

void PracticeScoreWindow::startChargedRandomGame() {
    // The purse is read afresh, since the coins may have changed while the question was open.
    if (MatchStarter::judgeRandom(MatchStarter::purse(), true) == MatchStarter::Verdict::CoinStore) {
        showInAppWindow(true);
        return Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
    }
    MatchStarter::requestRandomOpponent(this);
}

void PracticeScoreWindow::showFindPlayer() {
    SoundManager::sharedSoundManager()->playNewGameButtonPressed("username");
    PlayerSearch::openFindPopup(this);
}

// Goes straight to the friends only when the player has a social id and a live login. Otherwise
// the connect popup opens, and its login success leads to the same method.
void PracticeScoreWindow::playWithFriend() {
    SoundManager::sharedSoundManager()->playNewGameButtonPressed("facebook");
    if (hasSocialId() && social().isLoggedIn()) return fbConnectShowFacebookFriends();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    Ref<FacebookConnectPopup> connect = scene ? FacebookConnectPopup::getFacebookConnectPopupFromUIFile() : nullptr;
    if (!connect) return;
    connect->setLoginSuccessCallback(this, &PracticeScoreWindow::fbConnectShowFacebookFriends);
    connect->setFbDelegate(this);
    scene->addChild(connect, kPopupZ);
}

void PracticeScoreWindow::fbConnectShowFacebookFriends() {
    // The delegate is set before the request so that the answer reaches fbFriendsListSuccess or
    // one of the failure methods here. onExit takes it away again.
    social().setDelegate(this);
    social().requestAppFriends(false);
}

// The list is not shown at once: it is carried through the account check and offered only on
// Accepted. Any other outcome drops it.
void PracticeScoreWindow::fbFriendsListSuccess(eng::Array* friends) {
    BlockingLayer::removeBlockingLayer(kFriendsBlocker);
    // The check may answer after this call has returned, so the callback holds its own reference
    // to the list.
    Ref<eng::Array> kept{friends};
    // The social account must be this player's before its friends are offered.
    SocialAccountLink::Options options;
    options.acceptWithoutSocialId = true;
    options.rememberFreeAccount = true;
    // A weak reference lets the callback find out that the window has gone instead of calling into
    // a destroyed object.
    eng::Weak<PracticeScoreWindow> self{this};
    m_link = SocialAccountLink::create(this, options, [self, kept](SocialAccountLink::Outcome outcome) {
        if (PracticeScoreWindow* window = self.get(); window && outcome == SocialAccountLink::Outcome::Accepted)
            window->showFacebookFriendWindow(kept.get());
    });
    if (m_link) m_link->verifyLoggedInAccount();
}

// Opens the friends window at once when the last visits are already known; otherwise it asks the
// server for them behind a blocker, and fbFriendLastConnectReceived opens the window.
void PracticeScoreWindow::showFacebookFriendWindow(eng::Array* friends) {
    if (GameManager::sharedManager()->isFriendsLastConnectTimeAvailable())
        return Utility::showFBFriendWindow(true, false);
    Ref<eng::Array> ids = Utility::getFriendsFbid(friends);
    // No friend's id: nothing to ask about.
    if (!ids || ids->empty()) return;
    BlockingLayer::addBlockingLayerWithText(LocalizationManager::getInstance()->getLocalizedString("loading"),
                                            kFriendsBlocker);
    eng::Weak<PracticeScoreWindow> self{this};
    Server::sharedServer()->getLastConnectedTime(ids, 1, "facebookId",
                                                 [self](eng::HttpClient* client, eng::HttpResponse* response) {
                                                     // Each branch lowers the blocker: the window does it
                                                     // in its own handler, and when the window has gone
                                                     // it is done here, or the screen would stay blocked.
                                                     if (PracticeScoreWindow* window = self.get())
                                                         window->fbFriendLastConnectReceived(client, response);
                                                     else
                                                         BlockingLayer::removeBlockingLayer(kFriendsBlocker);
                                                 });
}

// The blocker goes first so that the early return on a bad reply cannot leave it up.
void PracticeScoreWindow::fbFriendLastConnectReceived(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kFriendsBlocker);
    const ServerReply reply(response);
    // A reply with errors is no list of times; keeping it would hide every friend's time until the next start.
    if (!reply.ok()) return;
    GameManager::sharedManager()->setFriendsLastConnectTime(reply.dictionary());
    Utility::showFBFriendWindow(false, false);
}

void PracticeScoreWindow::fbFriendsListFailed() { BlockingLayer::removeBlockingLayer(kFriendsBlocker); }

void PracticeScoreWindow::fbFriendRequestFailed() {
    // The blocker put up before asking is owner 0's; leaving it would block the screen for good.
    BlockingLayer::removeBlockingLayer(kFriendsBlocker);
    const auto* words = LocalizationManager::getInstance();
    if (eng::Scene* scene = eng::Director::shared().getRunningScene(); scene)
        if (Ref<AlertMessagePopup> alert = AlertMessagePopup::create(
                words->getLocalizedString("oops"), words->getLocalizedString("server_unreachable_try_again_later"),
                ZXPopup::kDefaultFrame, true))
            scene->contentScene()->addChild(alert, kPopupZ);
}

// Logs in and checks the account in one go through start, whereas fbFriendsListSuccess needs just
// the check. Accepted brings up the score strip in place of the connect node; other outcomes leave
// this window as it is.
void PracticeScoreWindow::connectSocialNetwork() {
    SocialAccountLink::Options options;
    options.loginBlockerText = "please_wait";
    options.loginBlockerOwner = &SocialAccountLink::kRequestBlockerOwner;
    eng::Weak<PracticeScoreWindow> self{this};
    m_link = SocialAccountLink::create(this, options, [self](SocialAccountLink::Outcome outcome) {
        if (PracticeScoreWindow* window = self.get(); window && outcome == SocialAccountLink::Outcome::Accepted)
            window->showFbLeaderboard();
    });
    if (m_link) m_link->start();
}
