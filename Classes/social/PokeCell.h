#pragma once
// A poke of the poke shop: its thumbnail, title, price or "free" mark, and a send button that view-only shops hide.
// The big and the small cells differ only in their scene file and thumbnail.

#include "engine/render/Label.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableViewCell.h"
#include "store/ResourceIconLoader.h"
#include "store/VItem.h"

class PokeRow;

class PokeCell : public eng::TableViewCell,
                 public eng::MemberAssigner,
                 public eng::SelectorResolver,
                 public eng::NodeLoadedListener {
public:
    static constexpr int kSendTag = 1;

    virtual VItem* getItem() const { return m_item.get(); }
    /// Shows the item; `row` is watched, not owned.
    void setCellContent(VItem* item, PokeRow* row);
    /// A fresh thumbnail node in place of the old one, then the item's content.
    void reuseCell(VItem* item);
    void setCellCost();
    void menuCallBack(eng::Object* sender);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Node* getSendArea() const { return m_bottomButton.get(); }
    eng::MenuItem* getSendButton() const { return m_sendBtn.get(); }
    eng::Node* getFreeIcon() const { return m_freeIcon.get(); }

protected:
    PokeCell() = default;
    virtual bool isBig() const = 0;

private:
    eng::Ref<ResourceIconLoader> m_iconLoader;
    eng::Ref<eng::LabelTTF> m_displayName;
    eng::Ref<eng::Label> m_displayPrice, sendUIFile;
    eng::Ref<eng::Node> m_backgroundSp, m_bottomButton, m_priceNode, m_freeIcon;
    eng::Ref<eng::MenuItem> m_sendBtn;
    eng::Ref<VItem> m_item;
    eng::Weak<PokeRow> m_row;
};
