#pragma once
// A friend the player may ask for a coin: the ask button, or the time until they may be asked again. Built
// from "gifts-cell-request-sent".

#include "kit/BinaryOptionPopup.h"
#include "social/GiftFriendCell.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftRequestSentCell : public GiftFriendCell {
public:
    static eng::Ref<GiftRequestSentCell> create();
    static eng::Ref<GiftRequestSentCell> getGiftCellFromUIFile();

    /// Fills the cell from a shared friend row, which it keeps.
    void setDataForCell(eng::Dictionary* row);
    void menuAction(eng::Object* sender) override;
    void requestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    eng::LabelTTF* getCoinText() const { return m_coinDesc.get(); }

protected:
    GiftRequestSentCell() = default;

private:
    bool assignOwnMember(std::string_view name, eng::Node* node) override;

    eng::Ref<eng::LabelTTF> m_coinDesc;
    // The friend that the open dialog, then the request, is about: the cell may show another row meanwhile.
    eng::Ref<eng::Dictionary> m_askedRow, m_sentRow;
};
