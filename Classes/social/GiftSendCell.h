#pragma once
// One friend of the sending list: rank, name, score on the friends' board, and a hint button and a coin button, each
// showing the gift or the time until it may be sent again. Built from "gifts-cell-send".

#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableViewCell.h"
#include "kit/BinaryOptionPopup.h"
#include "store/IconLoader.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftSendCell : public eng::TableViewCell,
                     public eng::MemberAssigner,
                     public eng::SelectorResolver,
                     public eng::NodeLoadedListener {
public:
    static constexpr int kHintTag = 301, kCoinTag = 302;

    static eng::Ref<GiftSendCell> create();
    static eng::Ref<GiftSendCell> getGiftCellFromUIFile();

    /// Fills the cell from a shared friend row, which it keeps.
    void setDataForCell(eng::Dictionary* row);
    void menuAction(eng::Object* sender);
    void sendGiftCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::MenuItemImage* getHintButton() const { return m_hintMI.get(); }
    eng::MenuItemImage* getCoinButton() const { return m_coinMI.get(); }
    eng::LabelTTF* getHintText() const { return m_hintDesc.get(); }
    eng::LabelTTF* getCoinText() const { return m_coinDesc.get(); }

protected:
    GiftSendCell() = default;

private:
    void send(eng::Object* sender);
    void closeDialog(eng::Object* sender);

    eng::Ref<eng::LabelTTF> m_rank, m_name, m_score, m_hintDesc, m_coinDesc;
    eng::Ref<eng::MenuItemImage> m_hintMI, m_coinMI;
    eng::Ref<eng::Sprite> m_dpFrame;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::Dictionary> m_row;
    eng::Weak<BinaryOptionPopup> m_dialog;
    // The friend and kind that the open dialog, then the request, is about: the cell may show another row meanwhile.
    eng::Ref<eng::Dictionary> m_askedRow, m_sentRow;
    std::string m_askedKind, m_sentKind;
};
