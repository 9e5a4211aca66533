#pragma once
// A friend the player may ask for a coin: the ask button, or the time until they may be asked again. Built
// from "gifts-cell-request-sent".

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

class GiftRequestSentCell : public eng::TableViewCell,
                            public eng::MemberAssigner,
                            public eng::SelectorResolver,
                            public eng::NodeLoadedListener {
public:
    static constexpr int kCoinTag = 302;

    static eng::Ref<GiftRequestSentCell> create();
    static eng::Ref<GiftRequestSentCell> getGiftCellFromUIFile();

    /// Fills the cell from a shared friend row, which it keeps.
    void setDataForCell(eng::Dictionary* row);
    void menuAction(eng::Object* sender);
    void requestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::MenuItemImage* getCoinButton() const { return m_coinMI.get(); }
    eng::LabelTTF* getName() const { return m_name.get(); }
    eng::LabelTTF* getCoinText() const { return m_coinDesc.get(); }

protected:
    GiftRequestSentCell() = default;

private:
    eng::Ref<eng::LabelTTF> m_name, m_coinDesc;
    eng::Ref<eng::Sprite> m_dpFrame;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::MenuItemImage> m_coinMI;
    eng::Ref<eng::Dictionary> m_row;
    // The friend that the open dialog, then the request, is about: the cell may show another row meanwhile.
    eng::Ref<eng::Dictionary> m_askedRow, m_sentRow;
};
