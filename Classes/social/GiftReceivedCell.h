#pragma once
// One received gift: the sender's nick and picture, the gift's picture and text, and either the time left to claim it
// with a check box, or "accepted" with a tick. Built from the scene file "gifts-cell-recieved".

#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/WeakDelegate.h"
#include "store/IconLoader.h"

/// Told when the player ticks or unticks a gift.
class GiftReceivedCellParentDelegate {
public:
    virtual ~GiftReceivedCellParentDelegate() = default;
    virtual void giftCellSelected() {}
    virtual void giftCellDeSelected() {}
};

class GiftReceivedCell : public eng::TableViewCell,
                         public eng::MemberAssigner,
                         public eng::SelectorResolver,
                         public eng::NodeLoadedListener {
public:
    static constexpr int kCheckBoxTag = 302;

    static eng::Ref<GiftReceivedCell> create();
    /// The delegate is watched, not owned.
    static eng::Ref<GiftReceivedCell> getGiftCellFromUIFile(GiftReceivedCellParentDelegate* delegate);

    /// Fills the cell from a received-gift record, which it keeps; the record gains "userProfile" on first use.
    void setDataForCell(eng::Dictionary* record);
    void menuAction(eng::Object* sender);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::LabelTTF* getName() const { return m_name.get(); }
    eng::LabelTTF* getDescription() const { return m_description.get(); }
    eng::MenuItemImage* getCheckBox() const { return m_checkBox.get(); }
    eng::Sprite* getCheck() const { return m_check.get(); }
    eng::Dictionary* getRecord() const { return m_record.get(); }

protected:
    GiftReceivedCell() = default;

private:
    void showSenderPicture(const eng::Dictionary* profile);

    eng::Ref<eng::LabelTTF> m_name, m_description, m_giftDesc;
    eng::Ref<eng::Sprite> m_giftImage, m_hourGlass, m_check, m_dpFrame;
    eng::Ref<eng::MenuItemImage> m_checkBox;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::Dictionary> m_record;
    eng::Vec2 m_descriptionPosition;
    eng::WeakDelegate<GiftReceivedCellParentDelegate> m_delegate;
};
