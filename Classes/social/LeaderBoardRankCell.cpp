/*
 * Fills one leaderboard row and carries a challenge from its button to the start of a match. A
 * data setter stores either a world id or a friend id, and that choice later decides the path:
 * touches go through the row to its menu and menuAction, which opens a confirmation whose
 * callbacks lead to startNewGameWithUserId or checkFriendsGameLimit. The world path starts the
 * match at once, the friend path after a server reply. The cell's index must be set before its
 * data.
 */
#include "social/LeaderBoardRankCell.h"

#include <fmt/format.h>

#include "account/InAppWindowPopup.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/MatchStarter.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "social/LeaderBoardChallenge.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr eng::Size kConfirmationSize{567, 393};

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

void addToRunningScene(eng::Node* node, int z) {
    if (eng::Node* scene = eng::Director::shared().getRunningScene()) scene->addChild(node, z);
}
}  // namespace

eng::Ref<LeaderBoardRankCell> LeaderBoardRankCell::create() {
    eng::Ref<LeaderBoardRankCell> cell{new LeaderBoardRankCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<LeaderBoardRankCell> LeaderBoardRankCell::getLeaderBoardRankCellFromUIFile() {
    return kit_scene::read<LeaderBoardRankCell>("leaderboard-rank-cell.ccbi",
                                                {{"LeaderBoardRankCell", eng::make<LeaderBoardRankCellLoader>()},
                                                 {"IconLoader", eng::make<IconLoaderLoader>()}});
}

// The names must equal the member names stored in the scene file. A member that was not bound
// stays null, so the rest of the class tests each one before use.
bool LeaderBoardRankCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_bg") return kit_scene::bindMember(m_bg, node);
    if (name == "m_dpFrame") return kit_scene::bindMember(m_dpFrame, node);
    if (name == "m_rank") return kit_scene::bindMember(m_rank, node);
    if (name == "m_name") return kit_scene::bindMember(m_name, node);
    if (name == "m_score") return kit_scene::bindMember(m_score, node);
    if (name == "m_inviteBtn") return kit_scene::bindMember(m_inviteBtn, node);
    if (name == "m_inviteText") return kit_scene::bindMember(m_inviteText, node);
    if (name == "m_avatar") return kit_scene::bindMember(m_avatar, node);
    return false;
}

eng::Handler<void(eng::Object*)> LeaderBoardRankCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &LeaderBoardRankCell::menuAction};
    return {};
}

void LeaderBoardRankCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    if (m_inviteText) m_inviteText->setString("Dare");
    // The list hands touches to the row and the row to its menu: the menu takes none itself.
    for (const eng::Ref<eng::Node>& child : getChildren())
        if (auto* menu = dynamic_cast<eng::Menu*>(child.get())) menu->setTouchEnabled(false);
}

void LeaderBoardRankCell::markOwnRow() {
    // Nothing clears this mark, so a marked cell is not to be refilled with another player's row.
    // It also blocks menuAction, apart from the hidden button.
    m_ownRow = true;
    if (m_inviteBtn) m_inviteBtn->setVisible(false);
    if (m_inviteText) m_inviteText->setVisible(false);
    if (m_bg) m_bg->setColor(kOwnRowTint);
}

void LeaderBoardRankCell::setDataForWorldUser(eng::Dictionary* row) {
    m_row = row;
    if (!row) return;
    m_worldId = row->text("id");
    if (m_rank) m_rank->setString(std::to_string(getIdx() + 1));
    if (m_score && row->contains("score")) m_score->setString(row->text("score"));
    if (m_name && row->contains("nick")) m_name->setString(row->text("nick"));
    const User* user = GameManager::sharedManager()->getUser();
    // An empty id never matches, so a row without one is not taken for the player's own.
    if (user && user->getUserID() && !m_worldId.empty() && user->getUserID()->value() == m_worldId) markOwnRow();
    // An absent flag counts as using the social picture.
    const bool useSocial = !row->contains("useFacebookProfilePicFlag") || row->boolValue("useFacebookProfilePicFlag");
    if (m_avatar) m_avatar->loadPlayerPicture(row->text("facebookId"), useSocial, row->text("currentAvatarId"), true);
}

void LeaderBoardRankCell::setDataForFriend(eng::Dictionary* row) {
    m_row = row;
    if (!row) return;
    if (m_rank) m_rank->setString(std::to_string(getIdx() + 1));
    if (m_score) m_score->setString(row->text("fb-score"));
    if (m_name) m_name->setString(row->text("first_name"));
    m_friendId = row->text("uid");
    const User* user = GameManager::sharedManager()->getUser();
    const eng::String* own = user ? user->getUserFBID() : nullptr;
    if (!m_friendId.empty() && own && own->value() == m_friendId) markOwnRow();
    if (m_avatar) m_avatar->loadPlayerPicture(m_friendId, true, "", true);
}

bool LeaderBoardRankCell::showing() const {
    // A row that a reload took out of the list still speaks for the screen that asked, while that is up.
    const eng::Scene* asked = m_askedIn.get();
    // The null test on the asked screen matters: without it a vanished screen and no running scene
    // would compare equal.
    return isRunning() || (asked && asked == eng::Director::shared().getRunningScene());
}

void LeaderBoardRankCell::openCoinStore(std::string_view window, bool keep) {
    eng::Ref<InAppWindowPopup> store = InAppWindowPopup::create(true);
    if (!store) return;
    addToRunningScene(store.get(), kStoreZ);
    // A kept store is tracked, so closePopup can remove it and its close button comes back here;
    // otherwise the row forgets the store once it is on the scene.
    if (keep) {
        store->setCloseButton(this, &LeaderBoardRankCell::releaseActivePopUp);
        m_coinStore = store.get();
    }
    eng::Ref<eng::Dictionary> where = eng::Dictionary::create();
    where->setText(std::string(window), "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", where.get());
}

void LeaderBoardRankCell::menuAction(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getTag() != kInviteTag || m_ownRow) return;
    const MatchStarter::Purse purse = MatchStarter::purse();
    // Checked before the question is even asked, and the coins are checked again in coinsEnough
    // after a yes, as the balance may have changed. A balance equal to the cost passes here: 50
    // coins against a cost of 50 go on, 49 open the store.
    if (purse.coins < purse.startCost) return openCoinStore("Start Game Leaderboard", false);
    if (!m_worldId.empty()) return openConfirmation(true);
    if (!m_friendId.empty()) openConfirmation(false);
}

void LeaderBoardRankCell::openConfirmation(bool world) {
    closePopup(nullptr);
    // The left button reads "no" and the right one "yes".
    // The list may be rebuilt while the question is up: the question keeps its row, so the answer still counts.
    const eng::Ref<LeaderBoardRankCell> self{this};
    const auto no = [self](eng::Object* sender) { self->closePopup(sender); };
    const auto yes = [self, world](eng::Object* sender) {
        world ? self->startNewGameWithUserId(sender) : self->checkFriendsGameLimit(sender);
    };
    eng::Ref<BinaryOptionPopup> popup = BinaryOptionPopup::createWithHeading(
        loc("start_new_game"), kConfirmationSize, BinaryOptionPopup::Callback(no), BinaryOptionPopup::Callback(yes));
    if (!popup) return;
    m_askedIn = eng::Director::shared().getRunningScene();
    // Language 12 takes the Arabic question mark, U+061F.
    const char* mark = Utility::getCurrentLanguage() == 12 ? "\u061f" : "?";
    popup->setDescriptionText(
        fmt::format("{} {} {}", loc("sure_you_want_to_start_the_game_with"), m_name ? m_name->getString() : "", mark));
    // The confirmation slot carries "no" and the cancellation slot "yes", in the order the
    // callbacks were passed above; changing one pair alone would make a button do the opposite of
    // its label.
    popup->setConfirmationText(loc("no"));
    popup->setCancellationText(loc("yes"));
    // Weak, because the popup's callbacks hold the row strongly and a strong reference back would
    // form a cycle.
    m_confirmation = popup.get();
    addToRunningScene(popup.get(), kPopupZ);
}

// The sender is ignored, so the method serves both as a button callback and as a plain call with
// null. Each lock keeps its node alive until the removal has finished.
void LeaderBoardRankCell::closePopup(eng::Object*) {
    if (eng::Ref<BinaryOptionPopup> popup = m_confirmation.lock()) popup->removeFromParentAndCleanup(true);
    if (eng::Ref<eng::Node> store = m_coinStore.lock()) store->removeFromParentAndCleanup(true);
    m_confirmation.reset();
    m_coinStore.reset();
}

void LeaderBoardRankCell::releaseActivePopUp(eng::Object* sender) { closePopup(sender); }

bool LeaderBoardRankCell::coinsEnough() {
    if (board_challenge::canAffordNewMatch()) return true;
    Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
    // Must come before the store opens: closePopup also removes the tracked store, so in the other
    // order the new one would vanish at once.
    closePopup(nullptr);
    openCoinStore("LeaderBoard", true);
    return false;
}

void LeaderBoardRankCell::startNewGameWithUserId(eng::Object*) {
    // Closing the popup can destroy the callback that held the last reference to this row, so the
    // call holds one of its own.
    eng::Ref<LeaderBoardRankCell> hold{this};
    if (!coinsEnough() || !m_row) return;
    board_challenge::startWorldMatch(m_row.get());
}

void LeaderBoardRankCell::checkFriendsGameLimit(eng::Object*) {
    eng::Ref<LeaderBoardRankCell> hold{this};
    closePopup(nullptr);
    if (!coinsEnough()) return;
    BlockingLayer::addBlockingLayerWithText(loc("please_wait"), kBlockerOwner);
    Server::sharedServer()->checkFBGamePlay(m_friendId, {this, &LeaderBoardRankCell::friendFbLimitRequestCompleted});
}

void LeaderBoardRankCell::friendFbLimitRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Comes first so that the blocker goes away whatever the reply is, even when the row no longer
    // shows and the rest is skipped.
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (!showing()) return;
    if (!response || !response->isSucceed()) return board_challenge::alert("sorry_unable_load_data");
    eng::Ref<eng::Dictionary> reply = GameParser::getDictFromJSON(response->getResponseData());
    // The mere presence of "errors" refuses the match: {"success": true, "errors": []} counts as
    // not allowed, as does an unreadable or empty reply.
    friendLimitValid(reply && !reply->empty() && !reply->contains("errors") && reply->boolValue("success"));
}

void LeaderBoardRankCell::friendLimitValid(bool allowed) {
    if (!allowed) return board_challenge::friendLimitAlert("{} {} {}");
    startNewGame();
}

void LeaderBoardRankCell::startNewGame() {
    // The name comes from the label, or is empty when no label was bound.
    board_challenge::startFriendMatch(m_friendId, m_name ? m_name->getString() : std::string{}, true);
}

bool LeaderBoardRankCell::touchBegan(eng::Touch* touch) {
    m_touchedChild.reset();
    for (const eng::Ref<eng::Node>& child : getChildren()) {
        auto* handler = dynamic_cast<eng::TouchHandler*>(child.get());
        auto* layer = dynamic_cast<eng::Layer*>(child.get());
        // A layer with touch switched off is passed over, except a menu: onNodeLoaded switched the
        // menu's touch off, and without the exception the button would get no touch.
        if (!handler || (layer && !layer->isTouchEnabled() && !dynamic_cast<eng::Menu*>(child.get()))) continue;
        if (handler->touchBegan(touch)) {
            m_touchedChild = child.get();
            return true;
        }
    }
    return false;
}

void LeaderBoardRankCell::touchMoved(eng::Touch* touch) {
    if (eng::Ref<eng::Node> child = m_touchedChild.lock())
        if (auto* handler = dynamic_cast<eng::TouchHandler*>(child.get())) handler->touchMoved(touch);
}

void LeaderBoardRankCell::touchEnded(eng::Touch* touch) {
    // The button's action runs in here and can end in the row's release, so the row is held until
    // m_touchedChild is reset.
    eng::Ref<LeaderBoardRankCell> hold{this};
    if (eng::Ref<eng::Node> child = m_touchedChild.lock())
        if (auto* handler = dynamic_cast<eng::TouchHandler*>(child.get())) handler->touchEnded(touch);
    m_touchedChild.reset();
}

void LeaderBoardRankCell::touchCancelled(eng::Touch* touch) {
    // A child released since the touch began makes the lock fail, and the event is dropped.
    if (eng::Ref<eng::Node> child = m_touchedChild.lock())
        if (auto* handler = dynamic_cast<eng::TouchHandler*>(child.get())) handler->touchCancelled(touch);
    m_touchedChild.reset();
}
