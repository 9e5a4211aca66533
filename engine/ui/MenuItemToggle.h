#pragma once
// A menu item that shows one of its sub-items and moves to the next each time it is activated (after the last, the
// first), before its callback runs. Selection, enabling, colour and opacity reach the sub-items.

#include <initializer_list>
#include <vector>

#include "engine/ui/MenuItem.h"

namespace eng {

class MenuItemToggle : public MenuItem {
public:
    static Ref<MenuItemToggle> create(std::initializer_list<MenuItem*> items, Callback callback = nullptr);
    static Ref<MenuItemToggle> create(const std::vector<Ref<MenuItem>>& items, Callback callback = nullptr);
    virtual bool initWithItems(const std::vector<Ref<MenuItem>>& items, Callback callback);

    void addSubItem(MenuItem* item);
    const std::vector<Ref<MenuItem>>& getSubItems() const { return m_items; }
    int getSelectedIndex() const { return m_index; }
    /// Out of range does nothing.
    void setSelectedIndex(int index);
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    MenuItemToggle() = default;

private:
    std::vector<Ref<MenuItem>> m_items;
    int m_index = -1;
};

}  // namespace eng
