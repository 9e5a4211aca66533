#pragma once
// A window-sized layer of menu items, placed by its corner at the window's centre so that items at (0, 0) sit in the
// middle of the screen. It claims a touch only while it and its ancestors are visible, it is enabled, and the touch
// lands on a visible, enabled item that no clipping scroll view hides; the item under the finger is selected as the
// finger moves, and the one under it when the finger lifts is activated. A cancelled touch activates nothing, and
// neither does a touch that drags a scroll view holding the menu.
//
// Touches: priority -128 unless an initialiser is given another, swallowing. The four touch callbacks are public so
// that a screen can switch the menu's own handling off and forward touches by hand.

#include <initializer_list>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchTracking.h"

namespace eng {

class Array;

class Menu : public Layer, public TintState {
public:
    static constexpr int kDefaultTouchPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Ref<Menu> create();
    static Ref<Menu> create(std::initializer_list<MenuItem*> items);
    /// Items are the menu items of the array, in order; anything else in it is skipped.
    static Ref<Menu> createWithArray(const Array* items, int touchPriority = kDefaultTouchPriority);
    bool init() override { return initWithItems({}, kDefaultTouchPriority); }
    virtual bool initWithItems(const std::vector<MenuItem*>& items, int touchPriority = kDefaultTouchPriority);
    bool initWithArray(const Array* items, int touchPriority = kDefaultTouchPriority);

    // Layout about the menu's origin, with the items' scaled sizes.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    /// Rows from the top holding the given numbers of items, spread evenly across the window's width.
    void alignItemsInColumns(const std::vector<int>& itemsPerRow);
    /// Columns from the left holding the given numbers of items, spread evenly over the window's height.
    void alignItemsInRows(const std::vector<int>& itemsPerColumn);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// The item a finger rests on, if any.
    MenuItem* getSelectedItem() const { return m_selected.get(); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    Menu() = default;
    /// The topmost visible, enabled item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;

private:
    void letGo();
    bool draggedBeneath() const;

    bool m_enabled = true;
    TouchTracking m_tracking;
    Ref<MenuItem> m_selected;
};

}  // namespace eng
