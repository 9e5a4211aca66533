/*
 * Runs one search from the find popup to its result. openFindPopup makes a search object that the
 * popup's callback keeps alive; searchPlayer closes that popup, puts up the blocker and sends the
 * request; searchUserRequestCompleted takes the blocker down and shows the players found or an
 * alert. The host is held as a plain pointer next to a weak reference to the same object as a
 * node, and the weak one has to be asked before the pointer is used.
 */
#include "social/PlayerSearch.h"

#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "social/FindPlayerPopup.h"
#include "social/SearchPlayerPopup.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {
std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

void addToRunningScene(eng::Node* node, int z) {
    if (eng::Node* scene = eng::Director::shared().getRunningScene()) scene->addChild(node, z);
}

// Both arguments are localisation keys, the title as well as the message. With no running scene
// the popup is not shown.
void alert(std::string_view title, std::string_view key) {
    eng::Ref<AlertMessagePopup> popup = AlertMessagePopup::create(loc(title), loc(key), ZXPopup::kDefaultFrame, true);
    if (popup) addToRunningScene(popup.get(), PlayerSearch::kPopupZ);
}

// Focuses the name field once the popup has grown in, and empties its placeholder on the way out.
class FindPopupFocus : public eng::Object, public ZXPopupAnimationDelegate {
public:
    void onEnterAnimationFinished(ZXPopup* popup) override {
        if (auto* find = dynamic_cast<FindPlayerPopup*>(popup)) {
            if (find->getEditBox()) find->getEditBox()->setPlaceHolder(loc("username"));
            find->focusNameTextField();
        }
    }
    void onExitAnimationBegin(ZXPopup* popup) override {
        if (auto* find = dynamic_cast<FindPlayerPopup*>(popup); find && find->getEditBox())
            find->getEditBox()->setPlaceHolder("");
    }
};
}  // namespace

// SearchHost has no weak reference of its own, so the node's stands in for it: once the node is
// gone this gives null instead of a dangling pointer.
SearchHost* PlayerSearch::host() const { return m_hostNode.alive() ? m_host : nullptr; }

// Stricter than host(): a host that still exists but is not running in a scene counts as not
// showing.
bool PlayerSearch::hostShowing() const {
    eng::Ref<eng::Node> node = m_hostNode.lock();
    return node && node->isRunning();
}

void PlayerSearch::openFindPopup(SearchHost* host) {
    auto* hostNode = dynamic_cast<eng::Node*>(host);
    // A host that is no scene node can't be watched, so nothing opens for it.
    if (!hostNode) return;
    eng::Ref<PlayerSearch> search{new PlayerSearch};
    search->m_host = host;
    search->m_hostNode = hostNode;
    eng::Ref<FindPlayerPopup> popup = FindPlayerPopup::createWithHeading(
        loc("find_player"), FindPlayerPopup::kSize, [search](eng::EditBox* box) { search->searchPlayer(box); });
    if (!popup) return;
    eng::Ref<FindPopupFocus> focus = eng::make<FindPopupFocus>();
    popup->setAnimationDelegate(focus.get());
    // The popup itself holds the delegate through its user object, since the local reference ends
    // with this method.
    popup->setUserObject(focus);
    addToRunningScene(popup.get(), kPopupZ);
    // The handler captures the weak node with the plain host pointer, because the popup may be
    // closed after the host has gone.
    popup->setCloseButton(
        eng::Handler<void(eng::Object*)>{[weak = eng::Weak<eng::Node>(hostNode), host](eng::Object* sender) {
            if (weak.alive()) host->releaseActivePopup(sender);
        }});
    popup->setPopupPosition(popup->getPopupPosition() + eng::Vec2{0, FindPlayerPopup::kRaise});
    search->m_popup = popup.get();
    host->updateActivePopup(popup.get());
    Utility::logFlurryEvent("FLURRY_EVENT_START_GAME_USERNAME");
}

void PlayerSearch::searchPlayer(eng::EditBox* editBox) {
    // The popup's callback may own the last reference to this search, and closing the popup can
    // drop it; this one lasts until the method returns.
    eng::Ref<PlayerSearch> hold{this};
    if (auto popup = eng::cast<ZXPopup>(m_popup.lock())) popup->closePopup(nullptr);
    m_popup.reset();
    std::string name = editBox ? editBox->getText() : std::string{};
    Utility::trim(name);
    // A name of blanks only is trimmed to nothing and stops here, before the blocker goes up. A
    // null field ends here as well, so the field used below is not null.
    if (name.empty()) return alert("invalid_username", "enter_valid_usernam");
    eng::log("Searching for Player with Username: {}", name);
    BlockingLayer::addBlockingLayerWithText(loc("loading"), kBlockerOwner);
    Server::sharedServer()->searchUser(name, std::nullopt, std::nullopt,
                                       {this, &PlayerSearch::searchUserRequestCompleted});
    editBox->setText(" ");
    eng::Ref<eng::Dictionary> parameters = eng::Dictionary::create();
    parameters->setText(name, "FLURRY_EVENT_SEARCH_PARAMETER");
    Utility::logFlurryEvent("FLURRY_EVENT_SEARCH_PLAYER", parameters.get());
}

void PlayerSearch::searchUserRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    eng::log("searchUserRequestCompleted");
    // Comes before every return, with the same owner that searchPlayer gave; otherwise a reply for
    // a host that has left would keep the screen blocked.
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (!hostShowing()) return;
    const ServerReply reply{response};
    // A negative status is reported as an unreachable server, any other reply not received as a
    // server error.
    if (!reply.received())
        return alert("oops",
                     reply.statusCode() < 0 ? "server_unreachable_try_again_later" : "server_error_try_again_later");
    // A reply that was received but is not ok gives no list, and so ends in the same alert as an
    // empty list.
    eng::Ref<eng::Array> found = reply.ok() ? reply.array("dataList") : nullptr;
    if (!found || found->empty()) return alert("not_found", "user_not_found");
    eng::Ref<SearchPlayerPopup> popup = SearchPlayerPopup::getSearchPlayerPopupFromUIFile();
    if (!popup) return;
    addToRunningScene(popup.get(), kPopupZ);
    popup->updateSearchList(found.get());
    popup->setHost(host());
}
