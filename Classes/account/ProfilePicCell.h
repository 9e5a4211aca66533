/*
 * Declares one cell of the avatar grid, which carries a store item with two flags, owned and
 * current, for ProfilePicSelectionPopup to read back when a tap lands on it. The popup builds a
 * cell from an item and its purchase flag, puts it in the scroll view's container, and calls
 * setCurrentAvatarCell on the one whose id matches the player's avatar.
 */
#pragma once
// One avatar of the avatar choice: its picture, and its price, "FREE" or "USE". Built from the scene file
// "picture-selection-popup-unit".

#include "engine/render/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/ScrollableMenu.h"
#include "store/ResourceIconLoader.h"
#include "store/VItem.h"

class ProfilePicSelectionPopup;

class ProfilePicCell : public eng::Layer,
                       public eng::MemberAssigner,
                       public eng::SelectorResolver,
                       public eng::NodeLoadedListener {
public:
    static eng::Ref<ProfilePicCell> getProfilePicCellFromUIFile(ProfilePicSelectionPopup* popup, VItem* item,
                                                                bool purchased);
    static eng::Ref<ProfilePicCell> create();

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    VItem* getItem() const { return m_item.get(); }
    bool getIsPurchased() const { return m_purchased; }
    bool isCurrent() const { return m_current; }
    eng::LabelBMFont* getPriceLabel() const { return m_displayPrice.get(); }
    /// Marks the player's current avatar: dimmed, with a green check in place of the price.
    void setCurrentAvatarCell();

private:
    ProfilePicCell() = default;
    void setWindowData(ProfilePicSelectionPopup* popup, VItem* item, bool purchased);
    void centrePrice();
    void menuAction(eng::Object* sender);

    // Weak because the popup holds its cells through the scroll view's container; a counted
    // reference back would form a cycle that keeps both alive.
    eng::Weak<ProfilePicSelectionPopup> m_popup;
    eng::Ref<VItem> m_item;
    bool m_purchased = false;
    // Stays false until setCurrentAvatarCell. The popup answers a tap on an owned, current cell by
    // closing, without a server request.
    bool m_current = false;
    eng::Ref<ScrollableMenu> m_menu;
    eng::Ref<eng::Sprite> m_coin;
    eng::Ref<eng::LabelBMFont> m_displayPrice;
    eng::Ref<ResourceIconLoader> m_iconLoader;
};

class ProfilePicCellLoader : public eng::ClassLoader<ProfilePicCell, eng::LayerLoader> {};
