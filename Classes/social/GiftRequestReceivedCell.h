#pragma once
// A friend who asked the player for a coin, with a button to send them one after a yes. Built from
// "gifts-cell-request-received".

#include "kit/BinaryOptionPopup.h"
#include "social/GiftFriendCell.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftRequestReceivedCell : public GiftFriendCell {
public:
    static eng::Ref<GiftRequestReceivedCell> create();
    static eng::Ref<GiftRequestReceivedCell> getGiftCellFromUIFile();

    /// Fills the cell from a shared friend row, which it keeps.
    void setDataForCell(eng::Dictionary* row);
    void menuAction(eng::Object* sender) override;
    void requestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

protected:
    GiftRequestReceivedCell() = default;

private:
    void send(eng::Object* sender);
    void closeDialog(eng::Object* sender);
    // The friend that the open dialog, then the request, is about: the cell may show another row meanwhile.
    eng::Ref<eng::Dictionary> m_askedRow, m_sentRow;
    eng::Weak<BinaryOptionPopup> m_dialog;
};
