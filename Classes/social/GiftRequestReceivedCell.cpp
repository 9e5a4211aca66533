/*
 * Shows one friend's request for a coin and sends that friend a coin after a yes. A tap remembers
 * the row and opens a dialog; yes passes the row on to the server request and raises the blocker.
 * The reply lowers the blocker and, if good, replaces the player's gift lists and then posts the
 * notifications that tell observers to refresh.
 */
#include "social/GiftRequestReceivedCell.h"

#include "engine/core/Notifications.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "store/IconLoaderLoader.h"
#include "support/SoundManager.h"

using namespace gift_screens;

namespace {
// Handed to readFile under the cell's class name, so the two names must stay in step.
class GiftRequestReceivedCellLoader : public eng::ClassLoader<GiftRequestReceivedCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<GiftRequestReceivedCell> GiftRequestReceivedCell::create() {
    eng::Ref<GiftRequestReceivedCell> cell{new GiftRequestReceivedCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<GiftRequestReceivedCell> GiftRequestReceivedCell::getGiftCellFromUIFile() {
    return eng::cast<GiftRequestReceivedCell>(readFile(
        "gifts-cell-request-received.ccbi", {{"GiftRequestReceivedCell", eng::make<GiftRequestReceivedCellLoader>()},
                                             {"IconLoader", eng::make<IconLoaderLoader>()}}));
}

void GiftRequestReceivedCell::setDataForCell(eng::Dictionary* row) { showFriend(row); }

void GiftRequestReceivedCell::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || item->getTag() != kCoinTag) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // While a dialog is open a second tap opens no other, so the remembered row stays the one the
    // question names.
    if (isOpen(m_dialog) || !m_row) return;
    m_askedRow = m_row;
    m_dialog = openDialog("send_gift", questionAbout("do_you_want_to_send_coin_to", m_row->text("first_name")),
                          {this, &GiftRequestReceivedCell::send}, {this, &GiftRequestReceivedCell::closeDialog});
}

void GiftRequestReceivedCell::closeDialog(eng::Object*) { gift_screens::closeDialog(m_dialog); }

void GiftRequestReceivedCell::send(eng::Object*) {
    gift_screens::closeDialog(m_dialog);
    if (!m_askedRow) return;
    // Moving the row empties m_askedRow, so a second yes finds nothing to send.
    m_sentRow = std::move(m_askedRow);
    showBlocker("sending_gift");
    Server::sharedServer()->sendGifts(idsJson({m_sentRow->text("uid")}), kCoin,
                                      {this, &GiftRequestReceivedCell::requestCompleted});
}

void GiftRequestReceivedCell::requestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Read before the notifications go out, since an observer that reloads its table may take this
    // cell off the screen.
    const bool shown = isRunning();
    eng::Ref<eng::Dictionary> body = takeSendReply(response, shown);
    if (!body) return;
    // The player's lists change before the notifications, so observers already read the new state.
    applyCoinsSent(body);
    auto& centre = eng::NotificationCenter::shared();
    centre.postNotification(kSendListUpdated);
    centre.postNotification(kGiftCountUpdate);
    if (shown) showAlert("success", "gift_one_sent_successfully");
}
