#pragma once
// One row of the gifts popups that the menu does not offer: either a received hint gift (the sender, their picture,
// and "accepted" or the time left to accept it) or a friend who plays the game (their first name, picture, and
// "gift_sent" once a hint went to them), with a check box. Built from the scene file "gifts-cell".

#include "engine/render/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/WeakDelegate.h"
#include "store/IconLoader.h"

class GiftCell;

/// Told when the player ticks or unticks a row.
class GiftCellParentDelegate {
public:
    virtual ~GiftCellParentDelegate() = default;
    virtual void giftCellSelected(GiftCell* cell) {}
    virtual void giftCellDeSelected(GiftCell* cell) {}
};

class GiftCell : public eng::TableViewCell,
                 public eng::MemberAssigner,
                 public eng::SelectorResolver,
                 public eng::NodeLoadedListener {
public:
    static constexpr int kCheckBoxTag = 2;
    static constexpr long long kDay = 24 * 60 * 60;  // seconds

    static eng::Ref<GiftCell> create();
    /// The delegate is watched, not owned.
    static eng::Ref<GiftCell> getGiftCellFromUIFile(GiftCellParentDelegate* delegate);

    /// A received gift record, kept; it gains "userProfile" from its "senderProfile" text on first use.
    void showGift(eng::Dictionary* gift);
    /// A friend row, kept, marked when a hint gift already went to them.
    void showFriend(eng::Dictionary* friendRow, bool giftSent);
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void menuAction(eng::Object* sender);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Dictionary* getData() const { return m_data.get(); }
    eng::LabelTTF* getName() const { return m_name.get(); }
    eng::LabelTTF* getDescription() const { return m_description.get(); }
    eng::MenuItemImage* getCheckBox() const { return m_checkBox.get(); }
    eng::Sprite* getCheck() const { return m_check.get(); }
    eng::Node* getSelectedBackground() const { return m_selectedBg.get(); }

protected:
    GiftCell() = default;

private:
    void reset();

    eng::Ref<eng::Dictionary> m_data;
    bool m_checked = false;
    eng::WeakDelegate<GiftCellParentDelegate> m_delegate;
    eng::Ref<eng::LabelTTF> m_description, m_name;
    eng::Ref<eng::Sprite> m_dpFrame, m_hourGlass, m_check;
    eng::Ref<eng::Node> m_bg, m_selectedBg;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::MenuItemImage> m_checkBox;
    eng::Vec2 m_descriptionPosition;
};
