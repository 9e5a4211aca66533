/*
 * Shows friends as a horizontal strip of cards and turns a tap on a card into a match against that
 * friend. The strip is the table's data source and delegate, and builds a card from its row for
 * each index asked for. A tapped card asks for confirmation, then asks the server whether another
 * friend game is allowed, and starts the match or raises an alert. The strip may drop the card
 * during these steps, so the card is kept alive by the question and remembers the scene it was
 * asked in.
 */
#include "social/LeaderBoardHorizontalRankCell.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/BlockingLayer.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "social/LeaderBoardChallenge.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {
constexpr eng::Size kConfirmationSize{567, 393};
constexpr int kPopupZ = 100;

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

class LeaderBoardHorizontalRankCellLoader : public eng::ClassLoader<LeaderBoardHorizontalRankCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<LeaderBoardHorizontalRankCell> LeaderBoardHorizontalRankCell::create() {
    eng::Ref<LeaderBoardHorizontalRankCell> cell{new LeaderBoardHorizontalRankCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<LeaderBoardHorizontalRankCell> LeaderBoardHorizontalRankCell::getLeaderBoardRankCellFromUIFile() {
    return kit_scene::read<LeaderBoardHorizontalRankCell>(
        "friends-leaderboard-unit.ccbi",
        {{"LeaderBoardHorizontalRankCell", eng::make<LeaderBoardHorizontalRankCellLoader>()},
         {"IconLoader", eng::make<IconLoaderLoader>()}});
}

// Members are bound by the names used in the scene file, so a rename must be made in both places.
// Another target is refused, which keeps nested nodes from binding into this card.
bool LeaderBoardHorizontalRankCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_rank") return kit_scene::bindMember(m_rank, node);
    if (name == "m_name") return kit_scene::bindMember(m_name, node);
    if (name == "m_score") return kit_scene::bindMember(m_score, node);
    if (name == "m_avatar") return kit_scene::bindMember(m_avatar, node);
    return false;
}

// The index must be set beforehand, as the rank comes from it: index 0 shows 1. A null row leaves
// the labels as they are.
void LeaderBoardHorizontalRankCell::setDataForFriend(eng::Dictionary* row) {
    m_row = row;
    if (!row) return;
    if (m_rank) m_rank->setString(std::to_string(getIdx() + 1));
    if (m_score) m_score->setString(row->text("fb-score"));
    if (m_name) m_name->setString(row->text("first_name"));
    m_friendId = row->text("uid");
    setIconLoaderForFriend();
    const User* user = GameManager::sharedManager()->getUser();
    const eng::String* own = user ? user->getUserFBID() : nullptr;
    // The player's own card is coloured and later ignores taps. The mark is set here and not
    // cleared, which relies on the strip making a new card for each index.
    if (!m_friendId.empty() && own && own->value() == m_friendId) {
        m_ownCard = true;
        if (m_name) m_name->setColor(kOwnCard);
        if (m_score) m_score->setColor(kOwnCard);
    }
}

void LeaderBoardHorizontalRankCell::setIconLoaderForFriend() {
    if (!m_avatar) return;
    if (m_friendId.empty()) return m_avatar->loadDefaultImage();
    m_avatar->loadPlayerPicture(m_friendId, true, "", true);
}

// Removing an earlier question first keeps a card from having two up at once. The player's own
// card and a card without an id do nothing.
void LeaderBoardHorizontalRankCell::startGameWithFriend() {
    if (m_ownCard || m_friendId.empty()) return;
    cancelNewGme(nullptr);
    // The left button reads "no" and the right one "yes".
    // The strip may be rebuilt while the question is up: the question keeps its card, so the answer still counts.
    const eng::Ref<LeaderBoardHorizontalRankCell> self{this};
    eng::Ref<BinaryOptionPopup> popup = BinaryOptionPopup::createWithHeading(
        loc("start_new_game"), kConfirmationSize,
        BinaryOptionPopup::Callback([self](eng::Object* sender) { self->cancelNewGme(sender); }),
        BinaryOptionPopup::Callback([self](eng::Object* sender) { self->checkFriendsGameLimit(sender); }));
    if (!popup) return;
    // Remembered for the server's answer, which may arrive when this card is no longer in the
    // strip.
    m_askedIn = eng::Director::shared().getRunningScene();
    // Language 12 gets the mirrored question mark, U+061F.
    const char* mark = Utility::getCurrentLanguage() == 12 ? "\u061f" : "?";
    popup->setDescriptionText(
        fmt::format("{} {} {}", loc("sure_you_want_to_start_the_game_with"), m_name ? m_name->getString() : "", mark));
    // The confirmation slot reads "no" and the cancellation slot "yes", in step with the callbacks
    // above, cancel first and start second. Swap both pairs or neither, or "yes" would cancel.
    popup->setConfirmationText(loc("no"));
    popup->setCancellationText(loc("yes"));
    // Held weakly, because the popup's callbacks hold this card; a strong reference back would
    // make a cycle that keeps both alive.
    m_confirmation = popup.get();
    if (eng::Node* scene = eng::Director::shared().getRunningScene()) scene->addChild(popup, kPopupZ);
}

void LeaderBoardHorizontalRankCell::cancelNewGme(eng::Object*) {
    if (eng::Ref<BinaryOptionPopup> popup = m_confirmation.lock()) popup->removeFromParentAndCleanup(true);
    m_confirmation.reset();
}

void LeaderBoardHorizontalRankCell::checkFriendsGameLimit(eng::Object*) {
    // Removing the popup can release the callbacks that hold the last reference to this card; this
    // one keeps it alive to the end of the method.
    eng::Ref<LeaderBoardHorizontalRankCell> hold{this};
    cancelNewGme(nullptr);
    BlockingLayer::addBlockingLayerWithText(loc("please_wait"), kBlockerOwner);
    Server::sharedServer()->checkFBGamePlay(m_friendId,
                                            {this, &LeaderBoardHorizontalRankCell::friendFbLimitRequestCompleted});
}

void LeaderBoardHorizontalRankCell::friendFbLimitRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Lowered before any return, under the same owner name it was raised with, so that no outcome
    // leaves the screen blocked.
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    // A card that a reload took out of the strip still speaks for the screen that asked, while that is up.
    const eng::Scene* asked = m_askedIn.get();
    // The null test matters: with the asking scene gone and none running, two nulls would
    // otherwise compare equal.
    if (!isRunning() && !(asked && asked == eng::Director::shared().getRunningScene())) return;
    // A negative code means that no answer came from the server: -1 gives the unreachable text,
    // while 500, or no response object at all, gives the unable-to-load text.
    if (!response || !response->isSucceed())
        return board_challenge::alert(response && response->getResponseCode() < 0 ? "server_unreachable_try_again_later"
                                                                                  : "sorry_unable_load_data");
    eng::Ref<eng::Dictionary> reply = GameParser::getDictFromJSON(response->getResponseData());
    // Permission needs a non-empty reply without "errors" and with "success" true; anything else
    // counts as the limit being reached and raises that alert.
    friendLimitValid(reply && !reply->empty() && !reply->contains("errors") && reply->boolValue("success"));
}

void LeaderBoardHorizontalRankCell::friendLimitValid(bool allowed) {
    if (!allowed) return board_challenge::friendLimitAlert("{} {}  {}");
    startNewGame();
}

void LeaderBoardHorizontalRankCell::startNewGame() {
    eng::log("FBID: {}", m_friendId);
    board_challenge::startFriendMatch(m_friendId, m_name ? m_name->getString() : std::string{}, false);
}

// The strip.

eng::Ref<FBLeaderboardHorizontalView> FBLeaderboardHorizontalView::create(const eng::Rect& rect) {
    eng::Ref<FBLeaderboardHorizontalView> view{new FBLeaderboardHorizontalView};
    return view->initWithRect(rect) ? view : nullptr;
}

// The table is given the strip's own size and starts without rows; until setTableViewData is
// called the count is 0.
bool FBLeaderboardHorizontalView::initWithRect(const eng::Rect& rect) {
    if (!eng::Layer::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    m_table = FriendListTableView::create(this, rect.size);
    if (!m_table) return false;
    m_table->setDirection(eng::ScrollDirection::Horizontal);
    m_table->setDelegate(this);
    m_table->setPosition({0, 0});
    addChild(m_table);
    return true;
}

// The rows are replaced before the reload, since the reload draws on them through the data source
// methods below.
void FBLeaderboardHorizontalView::setTableViewData(eng::Array* rows) {
    m_rows = rows;
    if (m_table) m_table->reloadData();
}

// No card is reused. If the scene file gives none, a bare card stands in, with no labels or
// picture bound, which is why the card tests each member before use.
eng::Ref<eng::TableViewCell> FBLeaderboardHorizontalView::tableCellAtIndex(eng::TableView*, int index) {
    eng::Ref<LeaderBoardHorizontalRankCell> card = LeaderBoardHorizontalRankCell::getLeaderBoardRankCellFromUIFile();
    if (!card) card = LeaderBoardHorizontalRankCell::create();
    // Must come before the data, which reads the index for the rank.
    card->setIdx(index);
    card->setDataForFriend(m_rows ? m_rows->at<eng::Dictionary>(static_cast<size_t>(index)) : nullptr);
    return card;
}

int FBLeaderboardHorizontalView::numberOfCellsInTableView(eng::TableView*) {
    return m_rows ? static_cast<int>(m_rows->count()) : 0;
}

void FBLeaderboardHorizontalView::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* card = dynamic_cast<LeaderBoardHorizontalRankCell*>(cell)) card->startGameWithFriend();
}
