/*
 * Runs a popup with two tabs, received hint gifts and friends to send hints to, over one table
 * with check boxes. The end of a tab's animation sets m_tab and calls loadTab, which takes gifts
 * from the user at once or asks Facebook for friends and waits for the callback. Rows pass through
 * setRows, which keeps m_checked parallel to m_rows and rebuilds the table. Accept and send
 * collect the ticked rows, raise a blocker and call the server; their replies update the user
 * first and the popup afterwards, if it is still running.
 */
#include "social/GiftPopup.h"

#include <json/json.h>

#include <algorithm>

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/EmptyListNote.h"
#include "kit/FitText.h"
#include "kit/ZXPopup.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "support/SoundManager.h"

using namespace gift_screens;

namespace {
class GiftPopupLoader : public eng::ClassLoader<GiftPopup, eng::LayerLoader> {};

// Can be null, and the callers test for that.
User* user() { return GameManager::sharedManager()->getUser(); }

// Gives null for a missing list or an index past its end, so callers need a single test.
eng::Dictionary* rowAt(const eng::Array* rows, size_t index) {
    return rows && index < rows->count() ? rows->at<eng::Dictionary>(index) : nullptr;
}
}  // namespace

eng::Ref<GiftPopup> GiftPopup::create() {
    eng::Ref<GiftPopup> popup{new GiftPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<GiftPopup> GiftPopup::getGiftPopupFromUIFile(const std::string& tab) {
    eng::AnimationManager* manager = nullptr;
    auto popup = eng::cast<GiftPopup>(
        readFile("gift-mainmenu-popup.ccbi", {{"GiftPopup", eng::make<GiftPopupLoader>()}}, nullptr, &manager));
    if (popup) startOn(popup.get(), manager, tab);
    return popup;
}

// Readies a popup just read from its file. Any tab name other than "Received" opens the Sent tab.
// The delegate is set before an animation is started, because the end of that animation is what
// loads the tab's contents.
void GiftPopup::startOn(GiftPopup* popup, eng::AnimationManager* manager, const std::string& tab) {
    popup->setKeypadEnabled(true);
    popup->setTouchEnabled(true);
    if (manager) manager->setDelegate(popup);
    if (tab != "Received") {
        popup->m_tab = kSent;
        if (manager) manager->runAnimations("Default Sent");
    }
}

// The animation manager is kept as the node's user object; the result is null when there is none
// or it is of another type.
eng::AnimationManager* GiftPopup::timelines() const { return dynamic_cast<eng::AnimationManager*>(getUserObject()); }

bool GiftPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_title", node, m_title) || bindMember(name, "m_heading", node, m_heading) ||
           bindMember(name, "m_subheading", node, m_subheading) ||
           bindMember(name, "m_checkAllLabel", node, m_checkAllLabel) ||
           bindMember(name, "m_sentTabLabel", node, m_sentTabLabel) ||
           bindMember(name, "m_receivedTabLabel", node, m_receivedTabLabel) ||
           bindMember(name, "m_acceptLabel", node, m_acceptLabel) ||
           bindMember(name, "m_sendLabel", node, m_sendLabel) || bindMember(name, "m_extraLabel", node, m_extraLabel) ||
           bindMember(name, "m_tableNode", node, m_tableNode) ||
           bindMember(name, "m_acceptButton", node, m_acceptButton) ||
           bindMember(name, "m_checkAllButton", node, m_checkAllButton) ||
           bindMember(name, "m_sendButton", node, m_sendButton) ||
           bindMember(name, "m_extraButton", node, m_extraButton);
}

eng::Handler<void(eng::Object*)> GiftPopup::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &GiftPopup::menuAction};
}

void GiftPopup::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    raiseMenus(this);
    if (m_title) m_title->setString(localized("gifts"));
    if (m_sentTabLabel) m_sentTabLabel->setString(localized("gifts_tab_sent"));
    if (m_receivedTabLabel) m_receivedTabLabel->setString(localized("gifts_tab_received"));
    if (m_checkAllLabel) m_checkAllLabel->setString(localized("check_all"));
    // Fitting comes after the text is set, as it depends on the translated string.
    kit_text::fitToBox(m_checkAllLabel.get());
    labelButtons();
    // The list's box and the button row's height are recorded once, as laid out in the file.
    // fitListToTab works from these values and not from current positions, so repeated tab changes
    // do not add up.
    if (m_tableNode) m_listBox = {m_tableNode->getPosition(), m_tableNode->getContentSize()};
    if (m_checkAllButton) m_buttonRowY = m_checkAllButton->getPositionY();
}

void GiftPopup::fitListToTab(bool extraShown) {
    // A tab without the extra button gives its row to the list: the button row drops into it, the list grows.
    if (!m_extraButton || !m_tableNode || !m_checkAllButton) return;
    // The extra button stays put and marks the lower row. With the button row at 120 and the extra
    // button at 40, hiding it gives a drop of 80: the buttons go to 40, and the list starts 80
    // lower and is 80 taller, so its top edge does not move.
    const float drop = extraShown ? 0 : m_buttonRowY - m_extraButton->getPositionY();
    for (eng::Node* node :
         {static_cast<eng::Node*>(m_checkAllButton.get()), static_cast<eng::Node*>(m_checkAllLabel.get()),
          static_cast<eng::Node*>(m_acceptButton.get()), static_cast<eng::Node*>(m_sendButton.get())})
        if (node) node->setPositionY(m_buttonRowY - drop);
    m_tableNode->setPosition(m_listBox.origin - eng::Vec2{0, drop});
    m_tableNode->setContentSize({m_listBox.size.width, m_listBox.size.height + drop});
}

void GiftPopup::labelButtons() {
    if (m_acceptLabel) m_acceptLabel->setString("Accept");
    if (m_sendLabel) m_sendLabel->setString(localized("send"));
}

std::string GiftPopup::headingKey(int tab) const {
    return tab == kReceived ? "your_friends_helped_you" : "help_friends";
}

eng::MenuItemImage* GiftPopup::getButton(int tag) const {
    switch (tag) {
        case kAcceptTag:
            return m_acceptButton.get();
        case kCheckAllTag:
            return m_checkAllButton.get();
        case kSendTag:
            return m_sendButton.get();
        default:
            // The extra button's tag is not fixed here but read from the button itself. An unknown
            // tag gives null.
            return m_extraButton && tag == m_extraButton->getTag() ? m_extraButton.get() : nullptr;
    }
}

bool GiftPopup::isRowChecked(int row) const {
    // The sign is tested before the cast; a row of -1 would otherwise turn into a huge index.
    return row >= 0 && static_cast<size_t>(row) < m_checked.size() && m_checked[static_cast<size_t>(row)];
}

// The one place where a tab switch takes effect. The names are compared exactly as spelt here and
// must match the timelines in the scene file; any other name, such as "Default Sent", selects the
// Sent tab.
void GiftPopup::completedAnimationSequenceNamed(std::string_view name) {
    m_tab = name == "Received" || name == "Default Recieved" ? kReceived : kSent;
    // A popup that is not on stage notes the tab without loading it.
    if (isRunning()) loadTab();
}

void GiftPopup::loadTab() {
    if (m_heading) m_heading->setString(localized(headingKey(m_tab)));
    if (m_subheading) {
        const std::string key = subheadingKey(m_tab);
        m_subheading->setString(key.empty() ? std::string{} : localized(key));
    }
    const bool received = m_tab == kReceived;
    if (m_acceptButton) m_acceptButton->setVisible(received);
    if (m_sendButton) m_sendButton->setVisible(!received);
    if (m_extraButton) m_extraButton->setVisible(!received);
    // Must come before setRows, because the table is created with the size that the table node has
    // at that moment.
    fitListToTab(!received);
    if (received) {
        auto rows = eng::Array::create();
        if (const User* player = user())
            for (const char* status : {kPending, kAccepted})
                if (eng::Ref<eng::Array> gifts = player->getAllHintGiftsOfStatus(status))
                    for (const auto& gift : *gifts)
                        rows->addObject(gift);
        return setRows(rows);
    }
    // Clears the old rows and ticks while the friends are being fetched, so nothing from the other
    // tab can be acted on meanwhile.
    setRows(nullptr);
    startSpinner();
    // The delegate is set before the request so that the answer reaches this popup.
    FacebookManager::sharedFacebookManager()->setDelegate(this);
    FacebookManager::sharedFacebookManager()->requestAppFriends();
}

void GiftPopup::fbFriendsListSuccess(eng::Array* friends) {
    stopSpinner();
    m_friends = friends;
    // The player may have changed tabs or closed the popup during the request. The friends are
    // kept in m_friends either way, but passed on only if the Sent tab is still showing.
    if (isRunning() && m_tab == kSent) friendsArrived(friends);
}

void GiftPopup::showFriends(eng::Array* friends) {
    // Guards the Received tab against having its gifts replaced by friends.
    if (m_tab != kSent) return;
    setRows(eng::Ref<eng::Array>{friends});
}

void GiftPopup::fbFriendsListFailed() { fbFriendRequestFailed(); }

void GiftPopup::fbFriendRequestFailed() {
    stopSpinner();
    if (isRunning()) showAlert("oops", "server_unreachable_try_again_later");
}

// Tells whether a hint already went to this friend. A sent gift matches by its receiver id or,
// failing that, by the Facebook id inside the receiver's profile text, so the profile is parsed
// only when the first comparison fails. A friend without a uid never matches.
bool GiftPopup::hintSentTo(const eng::Dictionary* friendRow) const {
    const User* player = user();
    const eng::Array* sent = player ? player->getAllSentHintGifts() : nullptr;
    if (!friendRow || !sent) return false;
    const std::string uid = friendRow->text("uid");
    return std::any_of(sent->begin(), sent->end(), [&](const eng::Ref<eng::Object>& object) {
        const auto* gift = dynamic_cast<const eng::Dictionary*>(object.get());
        if (!gift || uid.empty()) return false;
        if (gift->text("receiverId") == uid) return true;
        const auto profile = GameParser::getDictFromJSON(gift->text("receiverProfile"));
        return profile && profile->text("facebookId") == uid;
    });
}

void GiftPopup::setRows(eng::Ref<eng::Array> rows) {
    // From here on m_rows is either null or has at least one row, so the other methods can take a
    // null test as the test for an empty list.
    m_rows = rows && !rows->empty() ? rows : nullptr;
    // One flag per row, all unticked. This has to precede rebuildTable, whose cells read their
    // ticks from here.
    m_checked.assign(m_rows ? m_rows->count() : 0, false);
    m_allChecked = false;
    setBoxImages(m_checkAllButton, false);
    if (m_checkAllButton) m_checkAllButton->setEnabled(m_rows != nullptr);
    rebuildTable();
}

void GiftPopup::rebuildTable() {
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table.reset();
    // A touch that began on the old table must not be carried on to its replacement.
    m_tableTouches.forget();
    showEmptyNote();
    if (!m_tableNode || !m_rows) return;  // no rows, no table: nothing to index or touch
    m_table = eng::TableView::create(this, m_tableNode->getContentSize());
    // The data source is already in place at this point; delegate, fill order and touch setting
    // are completed before reloadData asks for cells.
    if (!m_table) return;
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(eng::TableFillOrder::TopDown);
    m_table->setTouchEnabled(false);  // the popup hands the touches on
    m_table->reloadData();
    m_tableNode->addChild(m_table);
}

eng::Size GiftPopup::cellSizeForTable(eng::TableView*) { return {kRowWidth, kRowHeight}; }

int GiftPopup::numberOfCellsInTableView(eng::TableView*) { return m_rows ? static_cast<int>(m_rows->count()) : 0; }

eng::Ref<eng::TableViewCell> GiftPopup::tableCellAtIndex(eng::TableView* table, int index) {
    eng::Ref<GiftCell> cell = eng::cast<GiftCell>(table->dequeueCell());
    if (!cell) cell = GiftCell::getGiftCellFromUIFile(this);
    // The table needs a cell for each index, so an empty one stands in if the scene file cannot be
    // read.
    if (!cell) return eng::TableViewCell::create();
    // giftCellSelected and giftCellDeSelected find the row through this index, so it has to be
    // renewed whenever a cell is reused.
    cell->setIdx(index);
    eng::Dictionary* row = rowAt(m_rows.get(), static_cast<size_t>(index));
    if (m_tab == kReceived)
        cell->showGift(row);
    else
        cell->showFriend(row, hintSentTo(row));
    // Comes last because a reused cell still shows the tick of the row it held before.
    cell->setChecked(isRowChecked(index));
    return cell;
}

void GiftPopup::giftCellSelected(GiftCell* cell) {
    const int row = cell ? cell->getIdx() : -1;
    if (row < 0 || static_cast<size_t>(row) >= m_checked.size()) return;
    m_checked[static_cast<size_t>(row)] = true;
    // Ticking the last open row by hand also ticks the "check all" box: flags of true, false, true
    // become all true once row 1 is selected.
    m_allChecked = std::all_of(m_checked.begin(), m_checked.end(), [](bool checked) { return checked; });
    setBoxImages(m_checkAllButton, m_allChecked);
}

void GiftPopup::giftCellDeSelected(GiftCell* cell) {
    const int row = cell ? cell->getIdx() : -1;
    if (row < 0 || static_cast<size_t>(row) >= m_checked.size()) return;
    m_checked[static_cast<size_t>(row)] = false;
    // One unticked row is enough to clear the "check all" state; the other rows keep their ticks.
    m_allChecked = false;
    setBoxImages(m_checkAllButton, false);
}

void GiftPopup::checkAll(bool checked) {
    if (!m_rows) return;
    m_allChecked = checked;
    m_checked.assign(m_rows->count(), checked);
    setBoxImages(m_checkAllButton, checked);
    // Cells on screen take their new ticks from m_checked as they are reloaded. That goes through
    // setChecked, which does not call back into this popup.
    if (m_table) m_table->reloadData();
}

void GiftPopup::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    const int tag = item->getTag();
    if (tag == kCloseTag) return removeFromParentAndCleanup(true);
    if (tag == kSentTabTag || tag == kReceivedTabTag) {
        const int wanted = tag == kSentTabTag ? kSent : kReceived;
        // Starts the animation and leaves m_tab unchanged; completedAnimationSequenceNamed
        // switches the tab when it ends. Pressing the current tab does nothing.
        if (wanted != m_tab && timelines()) timelines()->runAnimations(wanted == kSent ? "Sent" : "Received");
        return;
    }
    if (tag == kCheckAllTag) return checkAll(!m_allChecked);
    if (tag == kAcceptTag) return accept();
    if (tag == kSendTag) return sendHints();
    // Tags not handled above are left to extraAction.
    extraAction(tag);
}

void GiftPopup::accept() {
    if (m_tab != kReceived || !m_rows) return;
    Json::Value senders{Json::objectValue};
    for (size_t i = 0; i < m_rows->count(); ++i) {
        const eng::Dictionary* gift = rowAt(m_rows.get(), i);
        // Ticked gifts that were accepted earlier stay in the list, and "check all" ticks them
        // too, so they are filtered out here. m_checked[i] is in range because setRows and
        // checkAll size it to the row count.
        if (!m_checked[i] || !gift || gift->text("giftStatus") != kPending) continue;
        Json::Value entry{Json::objectValue};
        // Builds one small object per gift under the hint key. Pending gifts from senders 7 and 9
        // give a list of two entries, {"7": accepted} and {"9": accepted}, so two gifts from the
        // same sender remain separate entries.
        entry[gift->text("senderId")] = kAccepted;
        senders[kHint].append(entry);
    }
    if (senders.empty()) return;
    showBlocker("processing_request");
    Server::sharedServer()->receiveGifts(GameParser::convertToJson(senders), {this, &GiftPopup::acceptCompleted});
}

void GiftPopup::acceptCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Lowered before the reply is examined, so the failure path does not leave the popup blocked.
    lowerBlocker();
    eng::Ref<eng::Dictionary> body = successBody(response);
    if (!body) {
        if (isRunning()) showAlert("oops", failureMessage(response));
        return;
    }
    if (body->contains("coinCount"))
        if (GameState* state = GameManager::sharedManager()->getGameState()) state->takeCoinReply(body);
    eng::Ref<eng::Array> received{body->arrayForKey("receiverUpdatedGiftList")};
    // The updated list is taken from the array if the reply has one; otherwise it is dug out of
    // the JSON text, under the hint key and then "received".
    if (!received)
        if (auto gifts = GameParser::getDictFromJSON(body->text("receiverUpdatedGiftJson")))
            if (const auto* hint = gifts->dictForKey(kHint)) received = hint->arrayForKey("received");
    if (received && user()) user()->overrideReceivedHintGiftWithNewList(received);
    // Posted after the user's list has been replaced, so that listeners who count gifts see the
    // new state. This happens even if the popup has been closed meanwhile.
    eng::NotificationCenter::shared().postNotification(kGiftCountUpdate);
    if (!isRunning()) return;
    // Reads the rows again from the updated user, which moves the accepted gifts behind the
    // pending ones and clears the ticks.
    if (m_tab == kReceived) loadTab();
    showAlert("success", "received_gifts_successfully");
}

void GiftPopup::sendHints() {
    if (m_tab != kSent || !m_rows) return;
    std::vector<std::string> ids;
    for (size_t i = 0; i < m_rows->count(); ++i)
        if (const eng::Dictionary* row = rowAt(m_rows.get(), i); m_checked[i] && row && !hintSentTo(row))
            ids.push_back(row->text("uid"));
    if (ids.empty()) return;
    showBlocker("sending_gifts");
    Server::sharedServer()->sendGifts(idsJson(ids), kHint, {this, &GiftPopup::sendCompleted});
}

void GiftPopup::sendCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    lowerBlocker();
    eng::Ref<eng::Dictionary> body = successBody(response);
    if (!body) {
        if (isRunning()) showAlert("oops", "server_error_try_again_later");
        return;
    }
    if (eng::Ref<eng::Array> sent{body->arrayForKey("updatedSentList")}; sent && user())
        user()->overrideSentHintGiftWithNewList(sent);
    if (!isRunning()) return;
    // Besides clearing the ticks, this reloads the table, and the cells ask hintSentTo again. As
    // the sent list was replaced above, the new receivers now show "gift_sent".
    if (m_tab == kSent) checkAll(false);
    showAlert("success", "gift_sent_successfully");
}

void GiftPopup::showEmptyNote() {
    if (!m_tableNode) return;
    const eng::Size size = m_tableNode->getContentSize();
    // The note appears when there are no rows and no spinner, so a list still being fetched is not
    // announced as empty.
    kit_list::showEmptyNote(m_tableNode, {0, 0, size.width, size.height},
                            m_tab == kReceived ? "no_gifts_received" : "no_friends_playing", !m_rows && !m_spinner);
}

void GiftPopup::startSpinner() {
    // Removes a spinner left from an earlier request, so at most one is attached.
    stopSpinner();
    if (m_tableNode) kit_list::showEmptyNote(m_tableNode, {}, "", false);  // the list is on its way
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    if (!m_spinner || !m_tableNode) return;
    const eng::Size size = m_tableNode->getContentSize();
    m_spinner->setPosition({size.width / 2, size.height / 2});
    m_tableNode->addChild(m_spinner, 10);
    m_spinner->startAnimating();
}

void GiftPopup::stopSpinner() {
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    m_spinner.reset();
}

void GiftPopup::registerWithTouchDispatcher() {
    // Registered as a targeted delegate: a touch claimed in touchBegan has its later events sent
    // to this popup, which relays them to the table.
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, ZXPopup::kTouchPriority, true);
}

bool GiftPopup::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    // The table's own touch handling is switched off in rebuildTable, so scrolling and row presses
    // depend on this relay and its three counterparts below.
    m_tableTouches.began(m_table, touch);
    return true;  // the screens beneath take nothing while the popup is up
}

void GiftPopup::touchMoved(eng::Touch* touch) { m_tableTouches.moved(m_table, touch); }

void GiftPopup::touchEnded(eng::Touch* touch) { m_tableTouches.ended(m_table, touch); }

void GiftPopup::touchCancelled(eng::Touch* touch) { m_tableTouches.cancelled(m_table, touch); }

void GiftPopup::keyBackClicked() { removeFromParentAndCleanup(true); }

void GiftPopup::onExit() {
    UILayer::onExit();
    // Cleared only while this popup is still the registered delegate, so a screen that has taken
    // over keeps its callbacks.
    if (FacebookManager::sharedFacebookManager()->getDelegate() == this)
        FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    // Without this, an animation ending later would still report to a popup that has left the
    // stage.
    if (auto* manager = timelines()) manager->setDelegate(nullptr);
    stopSpinner();
}
