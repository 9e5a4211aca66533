/*
 * Fills in the points that the gifts popup leaves to its subclasses: headings, button labels, one
 * extra button and the arrival of the friend list. Arriving friends pass through an account check
 * before they are shown. The extra button leads to the friend picker, by way of a server request
 * for the friends' last connection times when GameManager has none.
 */
#include "social/GiftStartUpPopup.h"

#include "engine/net/HttpResponse.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "social/GiftScreens.h"
#include "support/Utility.h"

using namespace gift_screens;

namespace {
class GiftStartUpPopupLoader : public eng::ClassLoader<GiftStartUpPopup, eng::LayerLoader> {};
}  // namespace

eng::Ref<GiftStartUpPopup> GiftStartUpPopup::create() {
    eng::Ref<GiftStartUpPopup> popup{new GiftStartUpPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<GiftStartUpPopup> GiftStartUpPopup::getGiftStartUpPopupFromUIFile(const std::string& animation) {
    eng::AnimationManager* manager = nullptr;
    // The cast yields null for a root of another class, and then no timeline is started.
    auto popup = eng::cast<GiftStartUpPopup>(readFile(
        "gift-suggestion.ccbi", {{"GiftStartUpPopup", eng::make<GiftStartUpPopupLoader>()}}, nullptr, &manager));
    if (popup) startOn(popup.get(), manager, animation);
    return popup;
}

std::string GiftStartUpPopup::headingKey(int tab) const {
    return tab == kReceived ? "your_friends_need_help" : "help_friends";
}

std::string GiftStartUpPopup::subheadingKey(int tab) const {
    return tab == kReceived ? "request_friends" : "ask_your_friend_help";
}

void GiftStartUpPopup::labelButtons() {
    GiftPopup::labelButtons();
    if (m_sendLabel) m_sendLabel->setString("Send");
    if (m_extraLabel) m_extraLabel->setString("Invite");
}

// The callback may run after the popup has gone: the weak reference lets it notice that, while the
// strong one keeps the list alive until the answer. Any outcome but Accepted shows nothing here.
void GiftStartUpPopup::friendsArrived(eng::Array* friends) {
    // The friends are shown only once the social account is this player's.
    SocialAccountLink::Options options;
    options.acceptWithoutSocialId = true;
    eng::Weak<GiftStartUpPopup> self{this};
    eng::Ref<eng::Array> kept{friends};
    m_link = SocialAccountLink::create(this, options, [self, kept](SocialAccountLink::Outcome outcome) {
        if (GiftStartUpPopup* popup = self.get(); popup && outcome == SocialAccountLink::Outcome::Accepted)
            popup->showFriends(kept.get());
    });
    if (m_link) m_link->verifyLoggedInAccount();
}

bool GiftStartUpPopup::extraAction(int tag) {
    if (tag != kInviteTag) return false;
    inviteFriends();
    return true;
}

// The server is asked only when no connection times are stored and there are ids to ask about;
// otherwise the picker opens at once. The popup's own friends take precedence over GameManager's
// list.
void GiftStartUpPopup::inviteFriends() {
    if (GameManager::sharedManager()->isFriendsLastConnectTimeAvailable()) return Utility::showFBAllFriendWindow();
    eng::Ref<eng::Array> ids =
        Utility::getFriendsFbid(m_friends ? m_friends.get() : GameManager::sharedManager()->getFbFriends());
    if (!ids || ids->empty()) return Utility::showFBAllFriendWindow();
    showBlocker("loading");
    Server::sharedServer()->getLastConnectedTime(ids, 1, "facebookId",
                                                 {this, &GiftStartUpPopup::lastConnectedCompleted});
}

// The blocker comes down before any return, and good times are stored even if the popup has left
// the scene. Only the alert and the picker need it running.
void GiftStartUpPopup::lastConnectedCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    lowerBlocker();
    const ServerReply reply(response);
    if (reply.ok()) GameManager::sharedManager()->setFriendsLastConnectTime(reply.dictionary());
    if (!isRunning()) return;
    if (!reply.ok()) return showAlert("oops", "server_unreachable_try_again_later");
    Utility::showFBAllFriendWindow();
}
