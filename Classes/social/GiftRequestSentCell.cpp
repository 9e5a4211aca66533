/*
 * Draws a friend who can be asked for a coin and sends the request straight from the tap, with no
 * dialog between. The tap keeps the row and raises the blocker; a good reply updates the player's
 * sent requests and writes a mark and a waiting time into the shared row. The same two keys decide
 * how setDataForCell draws the button and the text.
 */
#include "social/GiftRequestSentCell.h"

#include "engine/core/Notifications.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "store/IconLoaderLoader.h"
#include "support/SoundManager.h"

using namespace gift_screens;

namespace {
class GiftRequestSentCellLoader : public eng::ClassLoader<GiftRequestSentCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<GiftRequestSentCell> GiftRequestSentCell::create() {
    eng::Ref<GiftRequestSentCell> cell{new GiftRequestSentCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<GiftRequestSentCell> GiftRequestSentCell::getGiftCellFromUIFile() {
    return eng::cast<GiftRequestSentCell>(
        readFile("gifts-cell-request-sent.ccbi", {{"GiftRequestSentCell", eng::make<GiftRequestSentCellLoader>()},
                                                  {"IconLoader", eng::make<IconLoaderLoader>()}}));
}

bool GiftRequestSentCell::assignOwnMember(std::string_view name, eng::Node* node) {
    return bindMember(name, "m_coinDesc", node, m_coinDesc);
}

void GiftRequestSentCell::setDataForCell(eng::Dictionary* row) {
    if (!showFriend(row)) return;
    // Set both ways on each fill, because a reused cell would otherwise keep the last friend's
    // state.
    if (m_coinMI) m_coinMI->setEnabled(!row->contains("alreadyRequested"));
    // The text follows the time key, not the asked mark: "3600" shows the wait for 3659 seconds,
    // and a row without the key shows the coin.
    if (m_coinDesc)
        m_coinDesc->setString(row->stringForKey("timeInResendRequest")
                                  ? waitingText(row->longValue("timeInResendRequest"))
                                  : localized("coin") + " x1");
}

void GiftRequestSentCell::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || item->getTag() != kCoinTag) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (!m_row) return;
    // The reply marks this row, even if the cell has been filled with another friend by then.
    m_sentRow = m_row;
    showBlocker("sending_request");
    Server::sharedServer()->requestGift(idsJson({m_sentRow->text("uid")}),
                                        {this, &GiftRequestSentCell::requestCompleted});
}

void GiftRequestSentCell::requestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const bool shown = isRunning();
    eng::Ref<eng::Dictionary> body = takeSendReply(response, shown);
    if (!body) return;
    if (!m_sentRow) {
        if (shown) showAlert("oops", failureMessage(response));
        return;
    }
    if (User* user = GameManager::sharedManager()->getUser()) user->overrideRequestSentList(body);
    m_sentRow->setText("1", "alreadyRequested");
    // The wait starts at the whole gift window, counted from the reply, without another status
    // check.
    m_sentRow->setText(std::to_string(giftWindow()), "timeInResendRequest");
    m_sentRow.reset();
    // Posted after the row is marked, so a list that reloads on it draws the button disabled.
    eng::NotificationCenter::shared().postNotification(kSendListUpdated);
    if (shown) showAlert("success", "request_one_sent_successfully");
}
