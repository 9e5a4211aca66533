/*
 * Shows friends in one of two modes, chosen by m_type: those who asked the player for a gift, or
 * those the player can ask or send to. When the opening animation ends, the friend list is taken
 * from GameManager or, if it has none, requested through FacebookManager and stored there;
 * takeFriends then passes it to filterRows, which builds the table and sets the buttons. The two
 * bulk actions go through a confirmation dialog, a blocker and a server call whose reply may
 * arrive after the popup has closed. onExit undoes the registrations and the marks left on the
 * shared friend rows.
 */
#include "social/GiftRequestPopup.h"

#include <algorithm>

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/EmptyListNote.h"
#include "kit/ZXPopup.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "social/GiftRequestReceivedCell.h"
#include "social/GiftRequestSentCell.h"
#include "social/GiftScreens.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using namespace gift_screens;

namespace {
class GiftRequestPopupLoader : public eng::ClassLoader<GiftRequestPopup, eng::LayerLoader> {};

// Collects the ids for a bulk action. With rows A and B, where A carries "alreadyRequested", the
// flag set gives only B and the flag clear gives both. Null rows give an empty list.
std::vector<std::string> idsOf(const eng::Array* rows, bool unaskedOnly) {
    std::vector<std::string> ids;
    if (!rows) return ids;
    for (const auto& object : *rows)
        if (const auto* row = dynamic_cast<const eng::Dictionary*>(object.get());
            row && !(unaskedOnly && row->contains("alreadyRequested")))
            ids.push_back(row->text("uid"));
    return ids;
}
}  // namespace

eng::Ref<GiftRequestPopup> GiftRequestPopup::create() {
    eng::Ref<GiftRequestPopup> popup{new GiftRequestPopup};
    if (!popup->init()) return nullptr;
    popup->setTouchEnabled(true);
    popup->setKeypadEnabled(true);
    return popup;
}

eng::Ref<GiftRequestPopup> GiftRequestPopup::getGiftRequestPopupFromUIFile(const std::string& type) {
    eng::AnimationManager* manager = nullptr;
    auto popup = eng::cast<GiftRequestPopup>(
        readFile("gift-request.ccbi", {{"GiftRequestPopup", eng::make<GiftRequestPopupLoader>()}}, nullptr, &manager));
    if (!popup) return nullptr;
    // The type has to be set before the animation is chosen, since m_type decides between the two
    // sequences and later how the friends are filtered.
    popup->setPopupType(type);
    if (manager) {
        // As the manager's delegate, the popup is told when the sequence ends, and that is what
        // starts the loading of friends. onExit withdraws it again.
        manager->setDelegate(popup.get());
        manager->runAnimations(popup->m_type == kReceived ? "Received" : "Send");
    }
    return popup;
}

bool GiftRequestPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_tableViewNode", node, m_tableViewNode) ||
           bindMember(name, "m_requestAllMI", node, m_requestAllMI) ||
           bindMember(name, "m_sendAllMI", node, m_sendAllMI) || bindMember(name, "m_sendAllLbl", node, m_sendAllLbl) ||
           bindMember(name, "m_invite_label", node, m_invite_label) ||
           bindMember(name, "m_request_all_lable", node, m_request_all_lable) ||
           bindMember(name, "m_title", node, m_title) ||
           bindMember(name, "requestYourFriendsUIFile", node, requestYourFriendsUIFile) ||
           bindMember(name, "askYourFriendsForCoinsUIFile", node, askYourFriendsForCoinsUIFile) ||
           bindMember(name, "yourFriendsNeedHelpUIFile", node, yourFriendsNeedHelpUIFile);
}

eng::Handler<void(eng::Object*)> GiftRequestPopup::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &GiftRequestPopup::menuAction};
}

void GiftRequestPopup::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    // Both bulk buttons stay disabled until filterRows knows whether there are rows to act on.
    if (m_requestAllMI) m_requestAllMI->setEnabled(false);
    if (m_sendAllMI) m_sendAllMI->setEnabled(false);
    raiseMenus(this);
}

void GiftRequestPopup::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, ZXPopup::kTouchPriority, true);
}

bool GiftRequestPopup::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    m_tableTouches.began(m_table, touch);
    // While visible, the popup claims each touch offered to it, on the table or not. The table has
    // its own touch handling turned off and gets its touches through m_tableTouches.
    return true;
}

void GiftRequestPopup::touchMoved(eng::Touch* touch) { m_tableTouches.moved(m_table, touch); }

void GiftRequestPopup::touchEnded(eng::Touch* touch) { m_tableTouches.ended(m_table, touch); }

void GiftRequestPopup::touchCancelled(eng::Touch* touch) { m_tableTouches.cancelled(m_table, touch); }

void GiftRequestPopup::keyBackClicked() { removeFromParentAndCleanup(true); }

void GiftRequestPopup::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    // The handler captures this, so onExit must remove the observer under the same name.
    eng::NotificationCenter::shared().addObserver(this, kSendListUpdated, [this](eng::Object*) { refresh(); });
    showSpinner();
}

void GiftRequestPopup::showSpinner() {
    // An earlier spinner is removed first, so repeated calls do not stack them.
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    if (!m_spinner) return;
    const eng::Size size = getContentSize();
    m_spinner->setPosition({size.width / 2, size.height / 2});
    addChild(m_spinner, 10);
    m_spinner->startAnimating();
}

void GiftRequestPopup::completedAnimationSequenceNamed(std::string_view) {
    // A stored friend list is used at once; otherwise the popup becomes the Facebook delegate
    // before asking, so that the answer reaches fbFriendsListSuccess or fbFriendRequestFailed.
    if (GameManager::sharedManager()->getFbFriends()) return takeFriends();
    FacebookManager::sharedFacebookManager()->setDelegate(this);
    FacebookManager::sharedFacebookManager()->requestAppFriends();
}

void GiftRequestPopup::fbFriendsListSuccess(eng::Array* friends) {
    // Stored before takeFriends, which reads the list only from GameManager.
    GameManager::sharedManager()->setFbFriends(eng::Ref<eng::Array>{friends});
    takeFriends();
}

void GiftRequestPopup::fbFriendRequestFailed() {
    if (isRunning()) showAlert("oops", "server_unreachable_try_again_later");
}

void GiftRequestPopup::takeFriends() {
    // This is the shared list, not a private copy. Marks that filterRows puts on its rows are
    // therefore seen by other users of the list until they are removed.
    m_rows = GameManager::sharedManager()->getFbFriends();
    filterRows();
}

void GiftRequestPopup::filterRows() {
    const User* user = GameManager::sharedManager()->getUser();
    if (m_type == kReceived) {
        // Keeps the friends whose uid is among those who asked. They go into a new array, because
        // removing the others from m_rows would shrink the shared friend list. Without a user or
        // any requests the result is empty and m_rows becomes null.
        const eng::Ref<eng::Dictionary> asked = user ? user->getGiftRequestedFriends() : nullptr;
        auto rows = eng::Array::create();
        if (m_rows && asked)
            for (const auto& object : *m_rows)
                if (const auto* row = dynamic_cast<const eng::Dictionary*>(object.get());
                    row && asked->contains(row->text("uid")))
                    rows->addObject(object);
        m_rows = rows->empty() ? nullptr : rows;
    } else if (const eng::Ref<eng::Dictionary> waiting = user ? user->getNonRequestableFriends() : nullptr; m_rows) {
        for (const auto& object : *m_rows) {
            auto* row = dynamic_cast<eng::Dictionary*>(object.get());
            // The branch was entered because m_rows exists, which says nothing about waiting, so
            // waiting is checked here. No row is dropped in this mode; friends found in waiting
            // are only marked, which keeps them out of "request all".
            if (!row || !waiting || !waiting->contains(row->text("uid"))) continue;
            row->setText("1", "alreadyRequested");
            row->setText(waiting->text(row->text("uid")), "timeInResendRequest");
        }
    }

    // The friends are in, so the spinner goes, and the old table with it: its size and rows belong
    // to the former list.
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    m_spinner.reset();
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table.reset();
    if (m_tableViewNode) {
        const eng::Size area = m_tableViewNode->getContentSize();
        kit_list::showEmptyNote(m_tableViewNode, {0, 0, area.width, area.height},
                                m_type == kReceived ? "no_gift_requests" : "no_friends_playing",
                                !m_rows || m_rows->empty());
    }
    if (m_tableViewNode && m_rows && !m_rows->empty()) {
        m_table = eng::TableView::create(this, m_tableViewNode->getContentSize());
        if (m_table) {
            m_table->setDelegate(this);
            m_table->setVerticalFillOrder(eng::TableFillOrder::TopDown);
            // The popup forwards touches itself, so the table must not also take them on its own.
            m_table->setTouchEnabled(false);
            m_table->reloadData();
            m_tableViewNode->addChild(m_table, 10);
        }
    }
    if (m_sendAllLbl) m_sendAllLbl->setString("Send All");
    if (m_invite_label) m_invite_label->setString("Invite");
    if (requestYourFriendsUIFile) requestYourFriendsUIFile->setString(localized("request_all"));
    if (askYourFriendsForCoinsUIFile) askYourFriendsForCoinsUIFile->setString(localized("ask_your_friends_for_coins"));
    if (yourFriendsNeedHelpUIFile) yourFriendsNeedHelpUIFile->setString(localized("your_friends_need_help"));
    if (m_title) m_title->setString(localized("help_friends"));

    const bool rows = m_rows && !m_rows->empty();
    // Asking needs at least one friend without the mark, while sending needs only a row. If all
    // five friends are marked, "request all" is disabled and "send all" stays enabled.
    if (m_requestAllMI) m_requestAllMI->setEnabled(rows && !idsOf(m_rows, true).empty());
    if (m_sendAllMI) m_sendAllMI->setEnabled(rows);
    // With a single row the label uses the singular text. The default set above remains when there
    // are no rows.
    if (rows && m_sendAllLbl) m_sendAllLbl->setString(localized(m_rows->count() == 1 ? "send" : "send_all"));
}

void GiftRequestPopup::refresh() {
    showSpinner();
    // The friends are taken again from GameManager without a new Facebook request, and filterRows
    // removes the spinner once it has them.
    m_rows.reset();
    takeFriends();
}

eng::Size GiftRequestPopup::cellSizeForTable(eng::TableView*) { return {kRowWidth, kRowHeight}; }

int GiftRequestPopup::numberOfCellsInTableView(eng::TableView*) {
    return m_rows ? static_cast<int>(m_rows->count()) : 0;
}

eng::Ref<eng::TableViewCell> GiftRequestPopup::tableCellAtIndex(eng::TableView* table, int index) {
    auto* row = m_rows ? m_rows->at<eng::Dictionary>(index) : nullptr;
    if (m_type == kReceived) {
        // The cast gives null for an empty queue or a cell of another class, and a new cell is
        // then loaded. If that fails too, a blank cell stands in.
        eng::Ref<GiftRequestReceivedCell> cell = eng::cast<GiftRequestReceivedCell>(table->dequeueCell());
        if (!cell) cell = GiftRequestReceivedCell::getGiftCellFromUIFile();
        if (!cell) return eng::TableViewCell::create();
        cell->setIdx(index);
        cell->setDataForCell(row);
        return cell;
    }
    eng::Ref<GiftRequestSentCell> cell = eng::cast<GiftRequestSentCell>(table->dequeueCell());
    if (!cell) cell = GiftRequestSentCell::getGiftCellFromUIFile();
    if (!cell) return eng::TableViewCell::create();
    cell->setIdx(index);
    cell->setDataForCell(row);
    return cell;
}

void GiftRequestPopup::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    if (cell) eng::log("{} cell touched", cell->getIdx());
}

void GiftRequestPopup::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // An open dialog blocks all the buttons here, including close and invite, so a second dialog
    // cannot replace the one held in m_dialog.
    if (isOpen(m_dialog)) return;
    switch (item->getTag()) {
        case kCloseTag:
            removeFromParentAndCleanup(true);
            break;
        case kSendAllTag:
            m_dialog = openDialog("send_gift", localized("want_to_send_coins_to_friends"),
                                  {this, &GiftRequestPopup::sendAll}, {this, &GiftRequestPopup::closeDialog});
            break;
        case kRequestAllTag:
            m_dialog = openDialog("send_request", localized("want_to_send_coin_request_to_friends"),
                                  {this, &GiftRequestPopup::askAll}, {this, &GiftRequestPopup::closeDialog});
            break;
        case kInviteTag:
            Utility::showFBAllFriendWindow();
            break;
        default:
            break;
    }
}

void GiftRequestPopup::closeDialog(eng::Object*) { gift_screens::closeDialog(m_dialog); }

void GiftRequestPopup::askAll(eng::Object*) {
    gift_screens::closeDialog(m_dialog);
    // The ids are gathered on confirmation, not when the dialog opens, so a refresh in between is
    // taken into account.
    const std::vector<std::string> ids = idsOf(m_rows, true);
    if (ids.empty()) return;
    showBlocker("sending_request");
    Server::sharedServer()->requestGift(idsJson(ids), {this, &GiftRequestPopup::requestAllCompleted});
}

void GiftRequestPopup::requestAllCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Read once at the start. A reply that comes after the popup has left the scene still updates
    // the user's list but skips the refresh and the alert.
    const bool shown = isRunning();
    eng::Ref<eng::Dictionary> body = takeSendReply(response, shown);
    if (!body) return;
    // Must come before refresh, because filterRows asks the user again which friends cannot be
    // asked now.
    if (User* user = GameManager::sharedManager()->getUser()) user->overrideRequestSentList(body);
    if (!shown) return;
    refresh();  // first, so that the alert is served touches before the new rows' buttons
    showAlert("success", "request_sent_successfully");
}

void GiftRequestPopup::sendAll(eng::Object*) {
    gift_screens::closeDialog(m_dialog);
    // Friends marked as already asked are included, since a waiting request does not prevent
    // sending them a gift.
    const std::vector<std::string> ids = idsOf(m_rows, false);
    if (ids.empty()) return;
    showBlocker("sending_gifts");
    Server::sharedServer()->sendGifts(idsJson(ids), kCoin, {this, &GiftRequestPopup::sendAllCompleted});
}

void GiftRequestPopup::sendAllCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const bool shown = isRunning();
    eng::Ref<eng::Dictionary> body = takeSendReply(response, shown);
    if (!body) return;
    // The coins are applied whether or not the popup is still shown; only the alert depends on
    // that.
    applyCoinsSent(body);
    if (shown) showAlert("success", "gift_sent_successfully");
    eng::NotificationCenter::shared().postNotification(kGiftCountUpdate);
    // The popup may have lost its parent while the request ran, and then there is nothing to
    // remove it from.
    if (getParent()) removeFromParentAndCleanup(true);
}

void GiftRequestPopup::onExit() {
    // The close callback may drop the last outside reference to the popup. This one keeps it alive
    // until the remaining cleanup has run.
    eng::Ref<GiftRequestPopup> hold{this};
    eng::Layer::onExit();
    // The member is emptied before the call, so the callback runs at most once even if it leads
    // back here.
    if (m_closeCallback) std::exchange(m_closeCallback, {})(this);
    // The rows belong to the shared friend list and outlive the popup, so the mark would otherwise
    // still be there at the next opening.
    if (const eng::Array* friends = GameManager::sharedManager()->getFbFriends())
        for (const auto& object : *friends)
            if (auto* row = dynamic_cast<eng::Dictionary*>(object.get())) row->removeObjectForKey("alreadyRequested");
    // Cleared only if the popup is still the delegate, so that another object which has taken over
    // since then keeps its place.
    if (FacebookManager::sharedFacebookManager()->getDelegate() == this)
        FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    if (auto* manager = dynamic_cast<eng::AnimationManager*>(getUserObject())) manager->setDelegate(nullptr);
    setUserObject(nullptr);
    eng::NotificationCenter::shared().removeObserver(this, kSendListUpdated);
}
