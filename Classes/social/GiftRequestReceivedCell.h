#pragma once
// A friend who asked the player for a coin, with a button to send them one after a yes. Built from
// "gifts-cell-request-received".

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

class GiftRequestReceivedCell : public eng::TableViewCell,
                                public eng::MemberAssigner,
                                public eng::SelectorResolver,
                                public eng::NodeLoadedListener {
public:
    static constexpr int kCoinTag = 302;

    static eng::Ref<GiftRequestReceivedCell> create();
    static eng::Ref<GiftRequestReceivedCell> getGiftCellFromUIFile();

    /// Fills the cell from a shared friend row, which it keeps.
    void setDataForCell(eng::Dictionary* row);
    void menuAction(eng::Object* sender);
    void requestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::MenuItemImage* getCoinButton() const { return m_coinMI.get(); }
    eng::LabelTTF* getName() const { return m_name.get(); }

protected:
    GiftRequestReceivedCell() = default;

private:
    void send(eng::Object* sender);
    void closeDialog(eng::Object* sender);
    eng::Ref<eng::LabelTTF> m_name;
    eng::Ref<eng::Sprite> m_dpFrame;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::MenuItemImage> m_coinMI;
    eng::Ref<eng::Dictionary> m_row;
    // The friend that the open dialog, then the request, is about: the cell may show another row meanwhile.
    eng::Ref<eng::Dictionary> m_askedRow, m_sentRow;
    eng::Weak<BinaryOptionPopup> m_dialog;
};
