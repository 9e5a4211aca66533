/*
 * Lists the player's received gifts, tracks which are ticked and accepts the ticked ones through
 * the server. loadData gathers the records into m_list and calls rebuildTable, whose new table
 * then asks this class for its cells. A tick is the key "isSelected" on the record itself, so the
 * counts, the check-all action and the accept request all work from the same records, while
 * m_allTicked holds the state of the check-all box. Accepting raises a blocker and ends in
 * receiveGiftRequestCompleted, which stores the reply, clears the ticks and calls loadData again
 * if the layer is still running.
 */
#include "social/GiftReceivedContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpResponse.h"
#include "kit/EmptyListNote.h"
#include "kit/FitText.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "support/SoundManager.h"

using namespace gift_screens;

namespace {
class GiftReceivedContainerLoader : public eng::ClassLoader<GiftReceivedContainer, eng::LayerLoader> {};

User* user() { return GameManager::sharedManager()->getUser(); }

/// The pending gifts of a kind followed by its accepted ones, each marked with the kind.
void appendKind(eng::Array& list, eng::Ref<eng::Array> pending, eng::Ref<eng::Array> accepted, const char* kind) {
    // Either part may be null and is then skipped. Pending comes before accepted, which sets the
    // order of the rows.
    for (const eng::Ref<eng::Array>& part : {pending, accepted}) {
        if (!part) continue;
        for (const auto& object : *part)
            if (auto* record = dynamic_cast<eng::Dictionary*>(object.get())) {
                // The mark goes on the record itself, not on a copy. menuAction later reads it to
                // put the sender under the right kind in the request.
                record->setText(kind, "giftType");
                list.addObject(object);
            }
    }
}
}  // namespace

eng::Ref<GiftReceivedContainer> GiftReceivedContainer::create() {
    eng::Ref<GiftReceivedContainer> list{new GiftReceivedContainer};
    return list->init() ? list : nullptr;
}

eng::Ref<GiftReceivedContainer> GiftReceivedContainer::getGiftReceivedContainer() {
    return eng::cast<GiftReceivedContainer>(
        readFile("gift-recieved.ccbi", {{"GiftReceivedContainer", eng::make<GiftReceivedContainerLoader>()}}));
}

bool GiftReceivedContainer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // Names are bound only for this object as target. The chain stops at the first bindMember that
    // reports true, and an unknown name gives false.
    if (target != this) return false;
    return bindMember(name, "m_tableViewNode", node, m_tableViewNode) ||
           bindMember(name, "m_checkBox", node, m_checkBox) || bindMember(name, "m_acceptBtn", node, m_acceptBtn) ||
           bindMember(name, "m_acceptBtnLabel", node, m_acceptBtnLabel) ||
           bindMember(name, "checkAllUIFile", node, checkAllUIFile) ||
           bindMember(name, "friendsHelpedYouUIFile", node, friendsHelpedYouUIFile);
}

eng::Handler<void(eng::Object*)> GiftReceivedContainer::resolveMenuSelector(eng::Object* target,
                                                                            std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &GiftReceivedContainer::menuAction};
}

void GiftReceivedContainer::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    // Nothing is ticked and no gifts are loaded yet, so both buttons start disabled. loadData
    // enables the check-all box if gifts are pending, and the accept button follows the ticks.
    if (m_acceptBtn) m_acceptBtn->setEnabled(false);
    if (m_checkBox) m_checkBox->setEnabled(false);
    raiseMenus(this);
}

void GiftReceivedContainer::loadData() {
    m_list.reset();
    auto list = eng::Array::create();
    if (const User* player = user()) {
        for (const char* kind : {kHint, kCoin}) {
            // Comparing pointers is enough here, because the loop runs over the constants
            // themselves. Text read from a record is compared as a string instead.
            const bool hint = kind == kHint;
            appendKind(
                *list, hint ? player->getAllHintGiftsOfStatus(kPending) : player->getAllCoinGiftsOfStatus(kPending),
                hint ? player->getAllHintGiftsOfStatus(kAccepted) : player->getAllCoinGiftsOfStatus(kAccepted), kind);
        }
    }
    // An empty list is kept as null, so elsewhere a non-null m_list after loading means there is
    // at least one row. It must be set before rebuildTable, which sizes the table from it.
    if (!list->empty()) m_list = list;
    rebuildTable();
    if (m_checkBox) m_checkBox->setEnabled(pendingCount() > 0);
    eng::NotificationCenter::shared().postNotification(kUiLoaded);
    if (m_acceptBtnLabel) m_acceptBtnLabel->setString("Accept");
    if (friendsHelpedYouUIFile) friendsHelpedYouUIFile->setString(localized("your_friends_helped_you"));
    if (checkAllUIFile) checkAllUIFile->setString(localized("check_all"));
    // Some languages need more room than the boxes beside the check box and above the list give.
    kit_text::fitToBox(friendsHelpedYouUIFile.get());
    kit_text::fitToBox(checkAllUIFile.get());
}

void GiftReceivedContainer::rebuildTable() {
    // The old table goes first, even when the new list turns out empty, so that no rows of the
    // former list stay on screen.
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table.reset();
    const int n = m_list ? static_cast<int>(m_list->count()) : 0;
    if (m_tableViewNode) {
        const eng::Size area = m_tableViewNode->getContentSize();
        kit_list::showEmptyNote(m_tableViewNode, {0, 0, area.width, area.height}, "no_gifts_received", n == 0);
    }
    if (!m_tableViewNode || n == 0) return;  // no divisor fits zero rows: an empty list has no table
    const eng::Size node = m_tableViewNode->getContentSize();
    const float h1 = node.height * 1.05f, rows = n * kRowHeight;
    eng::Size size{node.width, h1};
    float y = 0, factor = 1.02f;
    // When the rows are shorter than the area, the table shrinks to them plus 60 and is shifted by
    // a divisor chosen by row count: one, two, or three and more. For three rows totalling 300 in
    // a node 400 high, h1 is 420, y starts at 120 / -3 = -40, the height becomes 360, and 0.09 *
    // 360 = 32.4 brings y to -7.6. Longer lists keep the full height and y = 0.
    if (h1 > rows) {
        const int k = std::min(n - 1, 2);
        constexpr float kDivisors[] = {1.5f, 1.7f, -3.0f};
        y = (h1 - rows) / kDivisors[k];
        size.height = rows + 60;
        if (n == 1) y += 0.12f * size.height;
        if (k == 2) y += 0.09f * size.height;
        factor = k < 2 ? 1.05f : 1.07f;
    }
    m_table = eng::TableView::create(this, size, factor);
    if (!m_table) return;
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(eng::TableFillOrder::TopDown);
    m_table->setTouchEnabled(false);  // the popup hands the touches on
    m_table->setPosition({0, y});
    m_table->reloadData();
    m_tableViewNode->addChild(m_table);
}

eng::Size GiftReceivedContainer::cellSizeForTable(eng::TableView*) { return {kRowWidth, kRowHeight}; }

int GiftReceivedContainer::numberOfCellsInTableView(eng::TableView*) {
    return m_list ? static_cast<int>(m_list->count()) : 0;
}

eng::Ref<eng::TableViewCell> GiftReceivedContainer::tableCellAtIndex(eng::TableView* table, int index) {
    eng::Ref<GiftReceivedCell> cell = eng::cast<GiftReceivedCell>(table->dequeueCell());
    if (!cell) cell = GiftReceivedCell::getGiftCellFromUIFile(this);
    // The table gets a blank cell if the scene file yields none, so it is not handed null.
    if (!cell) return eng::TableViewCell::create();
    cell->setIdx(index);
    cell->setDataForCell(m_list ? m_list->at<eng::Dictionary>(index) : nullptr);
    return cell;
}

bool GiftReceivedContainer::touchBegan(eng::Touch* touch) {
    // The touch is passed on first; the result tells only whether this layer is visible, not
    // whether the table used the touch.
    m_tableTouches.began(m_table, touch);
    return isVisible();
}

void GiftReceivedContainer::touchMoved(eng::Touch* touch) { m_tableTouches.moved(m_table, touch); }

void GiftReceivedContainer::touchEnded(eng::Touch* touch) { m_tableTouches.ended(m_table, touch); }

void GiftReceivedContainer::touchCancelled(eng::Touch* touch) { m_tableTouches.cancelled(m_table, touch); }

int GiftReceivedContainer::pendingCount() const {
    const User* player = user();
    if (!player) return 0;
    int count = 0;
    // Asks the player afresh instead of counting m_list, so the result can differ from the rows on
    // screen once the player's lists have changed.
    for (const auto& list : {player->getAllHintGiftsOfStatus(kPending), player->getAllCoinGiftsOfStatus(kPending)})
        count += list ? static_cast<int>(list->count()) : 0;
    return count;
}

int GiftReceivedContainer::tickedCount() const {
    if (!m_list) return 0;
    return static_cast<int>(std::count_if(m_list->begin(), m_list->end(), [](const eng::Ref<eng::Object>& object) {
        const auto* record = dynamic_cast<const eng::Dictionary*>(object.get());
        return record && record->contains("isSelected");
    }));
}

void GiftReceivedContainer::giftCellSelected() {
    // Ticking the last pending gift by hand also turns on the check-all box: with three pending,
    // the third tick gives 3 >= 3. The comparison is not a plain equality because the two counts
    // come from different lists.
    if (!m_allTicked && tickedCount() >= pendingCount()) flipCheckAll();
    if (m_acceptBtn) m_acceptBtn->setEnabled(true);
}

void GiftReceivedContainer::giftCellDeSelected() {
    const int ticked = tickedCount();
    // The flip disables the accept button, so the button must be set after it. With three gifts
    // ticked and one unticked, 2 < 3 clears the check-all box, and 2 > 0 then enables accepting
    // again.
    if (m_allTicked && ticked < pendingCount()) flipCheckAll();
    if (m_acceptBtn) m_acceptBtn->setEnabled(ticked > 0);
}

void GiftReceivedContainer::flipCheckAll() {
    // Changes only the box, its flag and the accept button. Callers set or remove the ticks on the
    // records themselves.
    m_allTicked = !m_allTicked;
    setBoxImages(m_checkBox, m_allTicked);
    if (m_acceptBtn) m_acceptBtn->setEnabled(m_allTicked);
}

void GiftReceivedContainer::untickAll() {
    if (!m_list) return;
    for (const auto& object : *m_list)
        if (auto* record = dynamic_cast<eng::Dictionary*>(object.get())) record->removeObjectForKey("isSelected");
}

void GiftReceivedContainer::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (item->getTag() == kCheckAllTag) {
        // Only pending gifts are ticked, since accepted ones share the list. The records change
        // before the flip and the reload, so the table is refilled from the new ticks.
        if (m_allTicked)
            untickAll();
        else if (m_list)
            for (const auto& object : *m_list)
                if (auto* record = dynamic_cast<eng::Dictionary*>(object.get());
                    record && record->text("giftStatus") == kPending)
                    record->setText("1", "isSelected");
        flipCheckAll();
        if (m_table) m_table->reloadData();
        return;
    }
    if (item->getTag() != kAcceptTag || !m_list) return;
    Json::Value senders{Json::objectValue};
    for (const auto& object : *m_list) {
        const auto* record = dynamic_cast<const eng::Dictionary*>(object.get());
        if (!record || !record->contains("isSelected")) continue;
        // Each gift gets its own one-key object in its kind's array, so two gifts from the same
        // sender make two entries instead of one overwriting the other.
        Json::Value entry{Json::objectValue};
        entry[record->text("senderId")] = kAccepted;
        senders[record->text("giftType") == kHint ? kHint : kCoin].append(entry);
    }
    // With no ticked gift there is nothing to send, and leaving here keeps the blocker from being
    // raised without a request to lower it.
    if (senders.empty()) return;
    if (m_acceptBtn) m_acceptBtn->setEnabled(false);
    if (m_checkBox) m_checkBox->setEnabled(false);
    showBlocker("processing_request");
    Server::sharedServer()->receiveGifts(GameParser::convertToJson(senders),
                                         {this, &GiftReceivedContainer::receiveGiftRequestCompleted});
}

void GiftReceivedContainer::receiveGiftRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    lowerBlocker();
    if (response) eng::log("receiveGiftRequestCompleted content : {}", response->getResponseData());
    eng::Ref<eng::Dictionary> body = successBody(response);
    // The reply can come after the layer has left the scene. The balance and the gift lists are
    // stored even then; only the alerts and the rebuild depend on this flag.
    const bool shown = isRunning();
    if (!body) {
        if (shown) showAlert("oops", "server_unreachable_try_again_later");
        return;
    }
    if (body->contains("coinCount")) {
        if (GameState* state = GameManager::sharedManager()->getGameState()) state->takeCoinReply(body);
        eng::NotificationCenter::shared().postNotification(kCoinUpdate);
    }
    // The lists arrive as JSON text inside the reply, hence the second parse. A kind that is
    // absent or has no "received" array leaves the player's list for it as it was.
    if (auto gifts = GameParser::getDictFromJSON(body->text("receiverUpdatedGiftJson")); gifts && user()) {
        if (const auto* hint = gifts->dictForKey(kHint); hint && hint->arrayForKey("received"))
            user()->overrideReceivedHintGiftWithNewList(eng::Ref<eng::Array>{hint->arrayForKey("received")});
        if (const auto* coin = gifts->dictForKey(kCoin); coin && coin->arrayForKey("received"))
            user()->overrideReceivedCoinGiftWithNewList(eng::Ref<eng::Array>{coin->arrayForKey("received")});
    }
    // Must come before loadData, which replaces m_list and with it the way to reach the records
    // that were ticked.
    untickAll();
    if (m_allTicked) flipCheckAll();  // nothing is ticked after the list is rebuilt
    if (m_acceptBtn) m_acceptBtn->setEnabled(false);
    if (shown) loadData();
    eng::NotificationCenter::shared().postNotification(kGiftCountUpdate);
    if (shown) showAlert("success", "received_gifts_successfully");
}

void GiftReceivedContainer::onExit() {
    // The ticks live on the records, which may outlast this layer, so they are removed when it
    // leaves the scene.
    untickAll();
    eng::Layer::onExit();
}
