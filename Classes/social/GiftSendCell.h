#pragma once
// One friend of the sending list: rank, name, score on the friends' board, and a hint button and a coin button, each
// showing the gift or the time until it may be sent again. Built from "gifts-cell-send".

#include "kit/BinaryOptionPopup.h"
#include "social/GiftFriendCell.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftSendCell : public GiftFriendCell {
public:
    static constexpr int kHintTag = 301;

    static eng::Ref<GiftSendCell> create();
    static eng::Ref<GiftSendCell> getGiftCellFromUIFile();

    /// Fills the cell from a shared friend row, which it keeps.
    void setDataForCell(eng::Dictionary* row);
    void menuAction(eng::Object* sender) override;
    void sendGiftCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    eng::MenuItemImage* getHintButton() const { return m_hintMI.get(); }
    eng::LabelTTF* getHintText() const { return m_hintDesc.get(); }
    eng::LabelTTF* getCoinText() const { return m_coinDesc.get(); }

protected:
    GiftSendCell() = default;

private:
    void send(eng::Object* sender);
    void closeDialog(eng::Object* sender);
    bool assignOwnMember(std::string_view name, eng::Node* node) override;

    eng::Ref<eng::LabelTTF> m_rank, m_score, m_hintDesc, m_coinDesc;
    eng::Ref<eng::MenuItemImage> m_hintMI;
    eng::Weak<BinaryOptionPopup> m_dialog;
    // The friend and kind that the open dialog, then the request, is about: the cell may show another row meanwhile.
    eng::Ref<eng::Dictionary> m_askedRow, m_sentRow;
    std::string m_askedKind, m_sentKind;
};
