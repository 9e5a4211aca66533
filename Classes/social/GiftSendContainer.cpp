/*
 * Lists the friends who play, in the order of the friends' board, and sends a hint or a coin to
 * all who can still get one. Entering the screen registers observers and runs load, which gets
 * friends and board as needed; buildRows joins the two, and giftStatusCompleted marks who must
 * wait before the table is built. The rows are the dictionaries of the shared friends list, so the
 * marks are seen by this list and its cells alike, and are removed on exit. Notifications bring in
 * a fetched board, refresh the list after a single send, and report through kUiLoaded that loading
 * has ended.
 */
#include "social/GiftSendContainer.h"

#include <algorithm>

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpResponse.h"
#include "kit/EmptyListNote.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/LeaderBoardManager.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "social/GiftSendCell.h"
#include "support/SoundManager.h"

using namespace gift_screens;

namespace {
class GiftSendContainerLoader : public eng::ClassLoader<GiftSendContainer, eng::LayerLoader> {};

// An empty id matches nothing, so friends without a "uid" are never confused with one another. The
// row stays owned by the list.
eng::Dictionary* rowOf(const eng::Array* rows, const std::string& id) {
    if (!rows || id.empty()) return nullptr;
    for (const auto& object : *rows)
        if (auto* row = dynamic_cast<eng::Dictionary*>(object.get()); row && row->text("uid") == id) return row;
    return nullptr;
}

// The cells read these same keys, so a change here must be made in GiftSendCell too.
const char* markOf(const std::string& kind) { return kind == kHint ? "disableHint" : "disableCoin"; }
const char* waitOf(const std::string& kind) { return kind == kHint ? "timeToResendHintGift" : "timeToResendCoinGift"; }
}  // namespace

eng::Ref<GiftSendContainer> GiftSendContainer::create() {
    eng::Ref<GiftSendContainer> list{new GiftSendContainer};
    return list->init() ? list : nullptr;
}

eng::Ref<GiftSendContainer> GiftSendContainer::getGiftSendContainer() {
    return eng::cast<GiftSendContainer>(
        readFile("gift-send.ccbi", {{"GiftSendContainer", eng::make<GiftSendContainerLoader>()}}));
}

bool GiftSendContainer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_tableViewNode", node, m_tableViewNode) ||
           bindMember(name, "m_hintToAllMI", node, m_hintToAllMI) ||
           bindMember(name, "m_coinToAllMI", node, m_coinToAllMI) ||
           bindMember(name, "helpYourFriendsUIFile", node, helpYourFriendsUIFile) ||
           bindMember(name, "sentToAllUIFile", node, sentToAllUIFile) ||
           bindMember(name, "coinUIFile", node, coinUIFile) || bindMember(name, "hintUIFile", node, hintUIFile);
}

eng::Handler<void(eng::Object*)> GiftSendContainer::resolveMenuSelector(eng::Object* target, std::string_view name) {
    // An empty handler tells the loader that this layer has no such selector.
    if (target != this || name != "menuAction") return {};
    return {this, &GiftSendContainer::menuAction};
}

void GiftSendContainer::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // Ignores any other node that is reported, since the members are used only once this layer
    // itself is loaded.
    if (node != this) return;
    // Both buttons start disabled and are enabled only by updateToAllButtons, when the friends'
    // statuses are known.
    if (m_hintToAllMI) m_hintToAllMI->setEnabled(false);
    if (m_coinToAllMI) m_coinToAllMI->setEnabled(false);
    if (hintUIFile) hintUIFile->setString(localized("hint"));
    if (coinUIFile) coinUIFile->setString(localized("coin"));
    raiseMenus(this);
}

void GiftSendContainer::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    auto& centre = eng::NotificationCenter::shared();
    // Registered before load, whose board fetch answers through this notification. An object that
    // isn't an array becomes null, and buildRows then ends the loading without rows.
    centre.addObserver(this, kFriendsBoardFetched,
                       [this](eng::Object* board) { buildRows(dynamic_cast<eng::Array*>(board)); });
    centre.addObserver(this, kSendListUpdated, [this](eng::Object*) {
        updateToAllButtons();
        if (m_table) m_table->reloadData();
    });
    load();
}

void GiftSendContainer::load() {
    // Without friends the request goes out first and its success calls load again, which then
    // takes this branch. A cached board is used at once; otherwise the rows wait for the fetch.
    if (GameManager::sharedManager()->getFbFriends()) {
        // Without the leaderboards (a test of this list alone) the kept friends stand for the board.
        LeaderBoardManager* boards = LeaderBoardManager::shared();
        if (!boards)
            buildRows(GameManager::sharedManager()->getFbFriends());
        else if (eng::Array* cached = boards->getLeaderBoardForFriends())
            buildRows(cached);
        else
            boards->fetchLeaderBoardForFriends();
    } else {
        FacebookManager::sharedFacebookManager()->setDelegate(this);
        FacebookManager::sharedFacebookManager()->requestAppFriends();
    }
    if (sentToAllUIFile) sentToAllUIFile->setString(localized("send_to_all"));
    if (helpYourFriendsUIFile) helpYourFriendsUIFile->setString(localized("help_friends"));
}

void GiftSendContainer::fbFriendsListSuccess(eng::Array* friends) {
    // The friends are kept for the whole game even if this screen has closed meanwhile; only the
    // loading depends on it still running.
    GameManager::sharedManager()->setFbFriends(eng::Ref<eng::Array>{friends});
    if (isRunning()) load();
}

void GiftSendContainer::fbFriendRequestFailed() {
    if (isRunning()) showAlert("oops", "server_unreachable_try_again_later");
    // Posted on failure too, so whoever waits for the screen to finish loading isn't left waiting.
    eng::NotificationCenter::shared().postNotification(kUiLoaded);
}

void GiftSendContainer::buildRows(const eng::Array* board) {
    const eng::Array* friends = GameManager::sharedManager()->getFbFriends();
    if (!friends || friends->empty() || !board) {
        // A missing board while there are friends leaves the present table alone, as it doesn't
        // mean that nobody plays.
        if (!friends || friends->empty()) rebuildTable();  // nobody to list: the list says so
        eng::NotificationCenter::shared().postNotification(kUiLoaded);
        return;
    }
    auto rows = eng::Array::create();
    std::vector<std::string> ids;
    for (const auto& object : *board) {
        const auto* entry = dynamic_cast<const eng::Dictionary*>(object.get());
        eng::Dictionary* row = entry ? rowOf(friends, entry->text("uid")) : nullptr;
        // Keeps the board's order, drops entries that aren't friends and takes each friend once:
        // friends A, B, C with a board of C, A, X, C give the rows C, A.
        if (!row || rowOf(rows, row->text("uid"))) continue;
        // The score is copied on to the friend's own row. When the friends list stands in for the
        // board, entry and row are the same object and there is nothing to copy.
        if (entry != row) row->setText(entry->text("fb-score"), "fb-score");
        rows->addObject(eng::Ref<eng::Dictionary>{row});
        ids.push_back(row->text("uid"));
    }
    m_rows = rows;
    // With nobody to ask about, the server call is skipped and the loading ends here.
    if (ids.empty()) {
        rebuildTable();
        updateToAllButtons();
        eng::NotificationCenter::shared().postNotification(kUiLoaded);
        return;
    }
    Server::sharedServer()->checkGiftStatusOfFbFriends(idsJson(ids), {this, &GiftSendContainer::giftStatusCompleted});
}

void GiftSendContainer::giftStatusCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (response) eng::log("sendGiftRequestCompleted content : {}", response->getResponseData());
    eng::Ref<eng::Dictionary> body = successBody(response);
    if (!body) {
        if (isRunning()) showAlert("oops", failureMessage(response));
        eng::NotificationCenter::shared().postNotification(kUiLoaded);
        return;
    }
    const long long now = nowSeconds(), window = giftWindow();
    for (const std::string kind : {kHint, kCoin}) {
        // Each kind maps a friend's id to a list whose first element is a time and whose last is a
        // status. A kind the reply lacks leaves its marks unchanged.
        const eng::Dictionary* statuses = body->dictForKey(kind);
        if (!statuses) continue;
        for (const auto& [id, value] : *statuses) {
            eng::Dictionary* row = rowOf(m_rows, id);
            const auto* pair = dynamic_cast<const eng::Array*>(value.get());
            if (!row || !pair || pair->empty()) continue;
            const auto* status = dynamic_cast<const eng::String*>(pair->lastObject());
            if (status && status->value() == kCanSend) {
                // Only the mark has to go: the cell reads the waiting time only on a row that is
                // marked.
                row->removeObjectForKey(markOf(kind));
                continue;
            }
            // Any other status, even an unreadable one, disables the gift.
            row->setText("1", markOf(kind));
            const auto* when = pair->at<eng::String>(0);
            // A friend at the limit shows the limit, not the time of an earlier check.
            if (status && status->value() == kMaxReached) row->removeObjectForKey(waitOf(kind));
            // The wait is the window less the time passed since the stored moment: with a window
            // of 3600, now 10000 and a stored 9400, 600 seconds have passed and 3000 are left.
            if ((!status || status->value() != kMaxReached) && when)
                row->setText(std::to_string(window - (now - std::atoll(when->value().c_str()))), waitOf(kind));
        }
    }
    // Runs after both kinds are marked, since buttons and cells read nothing but the rows.
    updateToAllButtons();
    rebuildTable();
    eng::NotificationCenter::shared().postNotification(kUiLoaded);
}

bool GiftSendContainer::anyWithout(const char* mark) const {
    // False for no rows at all, which keeps the send-to-all buttons disabled on an empty list.
    return m_rows && std::any_of(m_rows->begin(), m_rows->end(), [mark](const eng::Ref<eng::Object>& object) {
               const auto* row = dynamic_cast<const eng::Dictionary*>(object.get());
               return row && !row->contains(mark);
           });
}

void GiftSendContainer::updateToAllButtons() {
    if (m_coinToAllMI) m_coinToAllMI->setEnabled(anyWithout("disableCoin"));
    if (m_hintToAllMI) m_hintToAllMI->setEnabled(anyWithout("disableHint"));
}

void GiftSendContainer::rebuildTable() {
    // The old table leaves the scene before it is let go, so two tables never lie over each other.
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table.reset();
    const int n = m_rows ? static_cast<int>(m_rows->count()) : 0;
    if (m_tableViewNode) {
        const eng::Size area = m_tableViewNode->getContentSize();
        // Called for a filled list as well, so that a note from an earlier empty one is taken
        // away.
        kit_list::showEmptyNote(m_tableViewNode, {0, 0, area.width, area.height}, "no_friends_playing", n == 0);
    }
    if (!m_tableViewNode || n == 0) return;
    const eng::Size node = m_tableViewNode->getContentSize();
    const float h1 = node.height * 1.05f, rows = n * kRowHeight;
    eng::Size size{node.width, h1};
    float y = 0, factor = 1.05f;
    // Lists shorter than the area get their own height and offset. With a node 400 high, h1 is
    // 420; two rows take 228, so y is 192 / 1.5 = 128, the height 288, and the shift of -0.03 *
    // 288 brings y to 119.36. Four rows take 456 and keep the full height at y 0.
    if (h1 > rows) {
        // One row uses entry 0, two rows entry 1, and three or more entry 2. The return for n == 0
        // above keeps the index from going negative.
        const int k = std::min(n - 1, 2);
        constexpr float kDivisors[] = {1.3f, 1.5f, -10.0f};
        constexpr float kShift[] = {-0.05f, -0.03f, 0.03f};
        y = (h1 - rows) / kDivisors[k];
        size.height = rows + 60;
        y += kShift[k] * size.height;
        factor = k < 2 ? 1.05f : 1.07f;
    }
    m_table = eng::TableView::create(this, size, factor);
    if (!m_table) return;
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(eng::TableFillOrder::TopDown);
    // The table doesn't listen for touches itself; this layer hands them on through
    // m_tableTouches.
    m_table->setTouchEnabled(false);
    m_table->setPosition({0, y});
    m_table->reloadData();
    m_tableViewNode->addChild(m_table);
}

eng::Size GiftSendContainer::cellSizeForTable(eng::TableView*) { return {kRowWidth, kRowHeight}; }

int GiftSendContainer::numberOfCellsInTableView(eng::TableView*) {
    return m_rows ? static_cast<int>(m_rows->count()) : 0;
}

eng::Ref<eng::TableViewCell> GiftSendContainer::tableCellAtIndex(eng::TableView* table, int index) {
    // Reuses a cell that has scrolled out if there is one, and reads the scene file only
    // otherwise.
    eng::Ref<GiftSendCell> cell = eng::cast<GiftSendCell>(table->dequeueCell());
    if (!cell) cell = GiftSendCell::getGiftCellFromUIFile();
    // A plain cell stands in when the scene file gives none, so the table still gets a cell for
    // the index.
    if (!cell) return eng::TableViewCell::create();
    // The index goes first, because setDataForCell turns it into the rank.
    cell->setIdx(index);
    cell->setDataForCell(m_rows ? m_rows->at<eng::Dictionary>(index) : nullptr);
    return cell;
}

bool GiftSendContainer::touchBegan(eng::Touch* touch) {
    m_tableTouches.began(m_table, touch);
    // The layer takes the touch whenever it is visible, even outside the table; whether the table
    // follows it is remembered separately.
    return isVisible();
}

void GiftSendContainer::touchMoved(eng::Touch* touch) { m_tableTouches.moved(m_table, touch); }

void GiftSendContainer::touchEnded(eng::Touch* touch) { m_tableTouches.ended(m_table, touch); }

void GiftSendContainer::touchCancelled(eng::Touch* touch) { m_tableTouches.cancelled(m_table, touch); }

void GiftSendContainer::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (isOpen(m_dialog)) return;
    // The rows are checked again at the tap, so no dialog opens when there is nobody left to send
    // to.
    if (item->getTag() == kHintToAllTag && anyWithout("disableHint")) {
        m_askedKind = kHint;
        m_dialog = openDialog("send_gift", localized("do_you_want_to_send_hint_to_all_friends"),
                              {this, &GiftSendContainer::sendToAll}, {this, &GiftSendContainer::closeDialog});
    } else if (item->getTag() == kCoinToAllTag && anyWithout("disableCoin")) {
        m_askedKind = kCoin;
        m_dialog = openDialog("send_gifts", localized("want_to_send_coins_to_friends"),
                              {this, &GiftSendContainer::sendToAll}, {this, &GiftSendContainer::closeDialog});
    }
}

// Runs when the player answers no; nothing is sent, and the asked kind is simply overwritten by
// the next question.
void GiftSendContainer::closeDialog(eng::Object*) { gift_screens::closeDialog(m_dialog); }

void GiftSendContainer::sendToAll(eng::Object*) {
    gift_screens::closeDialog(m_dialog);
    // The ids are gathered at the yes, not when the dialog opened, so a friend marked in between
    // is left out.
    std::vector<std::string> ids;
    if (m_rows)
        for (const auto& object : *m_rows)
            if (const auto* row = dynamic_cast<const eng::Dictionary*>(object.get());
                row && !row->contains(markOf(m_askedKind)))
                ids.push_back(row->text("uid"));
    if (ids.empty()) return;
    // Fixed for the reply, since another question may change m_askedKind before it arrives.
    m_sentKind = m_askedKind;
    showBlocker("sending_gifts");
    Server::sharedServer()->sendGifts(idsJson(ids), m_sentKind, {this, &GiftSendContainer::sendToAllCompleted});
}

void GiftSendContainer::sendToAllCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const bool shown = isRunning();
    eng::Ref<eng::Dictionary> body = takeSendReply(response, shown);
    if (!body) return;
    if (eng::Ref<eng::Array> sent{body->arrayForKey("updatedSentList")}) {
        if (User* user = GameManager::sharedManager()->getUser())
            m_sentKind == kHint ? user->overrideSentHintGiftWithNewList(sent)
                                : user->overrideSentCoinGiftWithNewList(sent);
        for (const auto& object : *sent) {
            const auto* record = dynamic_cast<const eng::Dictionary*>(object.get());
            // A record holds its receiver as JSON text inside the JSON, so it is parsed again; its
            // "facebookId" is matched with the row's "uid".
            const auto profile = record ? GameParser::getDictFromJSON(record->text("receiverProfile")) : nullptr;
            eng::Dictionary* row = profile ? rowOf(m_rows, profile->text("facebookId")) : nullptr;
            // Rows already marked are skipped, so a friend with 600 seconds left keeps them
            // instead of starting a whole window again.
            if (!row || row->contains(markOf(m_sentKind))) continue;
            row->setText("1", markOf(m_sentKind));
            row->setText(std::to_string(giftWindow()), waitOf(m_sentKind));
        }
    }
    // The list refreshes itself directly here, after the marks are set, and posts no notification.
    updateToAllButtons();
    if (m_table) m_table->reloadData();
    if (shown) showAlert("success", "gift_sent_successfully");
}

void GiftSendContainer::onExit() {
    // The rows outlive this screen in the shared friends list, so the marks are removed and the
    // next status check sets them anew. Waiting times may stay, as they are read only beside a
    // mark.
    if (m_rows)
        for (const auto& object : *m_rows)
            if (auto* row = dynamic_cast<eng::Dictionary*>(object.get())) {
                row->removeObjectForKey("disableHint");
                row->removeObjectForKey("disableCoin");
            }
    // Cleared only while it is still this layer, so that another screen which has become the
    // delegate keeps its place.
    if (FacebookManager::sharedFacebookManager()->getDelegate() == this)
        FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    auto& centre = eng::NotificationCenter::shared();
    // The observers capture this layer, so they must go before it can be destroyed; entering again
    // registers them anew.
    centre.removeObserver(this, kFriendsBoardFetched);
    centre.removeObserver(this, kSendListUpdated);
    eng::Layer::onExit();
}
