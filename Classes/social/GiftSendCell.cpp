/*
 * Shows a friend with a hint gift and a coin gift, and sends either one after a yes. Both gifts
 * share one path: the tap stores row and kind, the dialog's yes moves them on to the request, and
 * the reply marks the row and replaces the player's sent list of that kind. The row is shared with
 * the list, so its marks are the state that a refill of any cell draws from. A notification after
 * the marking makes the list refresh.
 */
#include "social/GiftSendCell.h"

#include "engine/core/Notifications.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "store/IconLoaderLoader.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using namespace gift_screens;

namespace {
class GiftSendCellLoader : public eng::ClassLoader<GiftSendCell, eng::NodeLoader> {};

/// The row's marks of one kind: its button, its text and the keys it keeps them under.
void showKind(eng::Dictionary& row, eng::MenuItemImage* button, eng::LabelTTF* text, bool hint) {
    // Starts from the sendable look, because a reused cell may still show another friend's wait.
    if (text) text->setString(localized(hint ? "hint" : "coin") + " x1");
    if (button) button->setEnabled(true);
    if (!row.contains(hint ? "disableHint" : "disableCoin")) return;
    if (button) button->setEnabled(false);
    const char* wait = hint ? "timeToResendHintGift" : "timeToResendCoinGift";
    // A disabled gift without a waiting time means the limit was reached. With "7200" stored, the
    // text is the wait for 7259 seconds.
    if (text) text->setString(row.stringForKey(wait) ? waitingText(row.longValue(wait)) : localized("max_limit"));
}
}  // namespace

eng::Ref<GiftSendCell> GiftSendCell::create() {
    eng::Ref<GiftSendCell> cell{new GiftSendCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<GiftSendCell> GiftSendCell::getGiftCellFromUIFile() {
    return eng::cast<GiftSendCell>(readFile("gifts-cell-send.ccbi", {{"GiftSendCell", eng::make<GiftSendCellLoader>()},
                                                                     {"IconLoader", eng::make<IconLoaderLoader>()}}));
}

bool GiftSendCell::assignOwnMember(std::string_view name, eng::Node* node) {
    // The search stops at the first matching name. The members can still be null afterwards, so
    // their users check them.
    return bindMember(name, "m_rank", node, m_rank) || bindMember(name, "m_score", node, m_score) ||
           bindMember(name, "m_hintDesc", node, m_hintDesc) || bindMember(name, "m_coinDesc", node, m_coinDesc) ||
           bindMember(name, "m_hintMI", node, m_hintMI);
}

void GiftSendCell::setDataForCell(eng::Dictionary* row) {
    if (!showFriend(row)) return;
    // Takes the cell's index, counted from 0, so setIdx must be called before this method.
    if (m_rank) m_rank->setString(std::to_string(getIdx() + 1));
    if (m_score) m_score->setString(row->text("fb-score"));
    showKind(*row, m_coinMI, m_coinDesc, false);
    showKind(*row, m_hintMI, m_hintDesc, true);
}

void GiftSendCell::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (isOpen(m_dialog) || !m_row) return;
    const bool hint = item->getTag() == kHintTag;
    if (!hint && item->getTag() != kCoinTag) return;
    // Row and kind are stored together, so that the yes sends exactly what the question named.
    m_askedRow = m_row;
    m_askedKind = hint ? kHint : kCoin;
    m_dialog = openDialog(
        "send_gift",
        questionAbout(hint ? "do_you_want_to_send_hint_to" : "do_you_want_to_send_coin_to", m_row->text("first_name")),
        {this, &GiftSendCell::send}, {this, &GiftSendCell::closeDialog});
}

void GiftSendCell::closeDialog(eng::Object*) { gift_screens::closeDialog(m_dialog); }

void GiftSendCell::send(eng::Object*) {
    gift_screens::closeDialog(m_dialog);
    if (!m_askedRow) return;
    // The move leaves m_askedRow empty, so a second yes sends nothing.
    m_sentRow = std::move(m_askedRow);
    // Copied apart from m_askedKind, which a new dialog may change before the reply comes.
    m_sentKind = m_askedKind;
    showBlocker("sending_gift");
    Server::sharedServer()->sendGifts(idsJson({m_sentRow->text("uid")}), m_sentKind,
                                      {this, &GiftSendCell::sendGiftCompleted});
}

void GiftSendCell::sendGiftCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Taken before the notification below, whose table reload may detach this cell.
    const bool shown = isRunning();
    eng::Ref<eng::Dictionary> body = takeSendReply(response, shown);
    if (!body) return;
    if (!m_sentRow) {
        if (shown) showAlert("oops", failureMessage(response));
        return;
    }
    const bool hint = m_sentKind == kHint;
    // A reply without the list leaves the player's sent gifts as they were, but the row is still
    // marked below.
    if (User* user = GameManager::sharedManager()->getUser(); user && body->arrayForKey("updatedSentList")) {
        eng::Ref<eng::Array> sent{body->arrayForKey("updatedSentList")};
        hint ? user->overrideSentHintGiftWithNewList(sent) : user->overrideSentCoinGiftWithNewList(sent);
    }
    m_sentRow->setText("1", hint ? "disableHint" : "disableCoin");
    // The wait begins at the whole window: if that is 3600 seconds, the row stores "3600".
    m_sentRow->setText(std::to_string(giftWindow()), hint ? "timeToResendHintGift" : "timeToResendCoinGift");
    m_sentRow.reset();
    // Comes after the marks, since the list reloads its cells and recomputes its send-to-all
    // buttons from the rows.
    eng::NotificationCenter::shared().postNotification(kSendListUpdated);
    if (shown) showAlert("success", "gift_one_sent_successfully");
}
