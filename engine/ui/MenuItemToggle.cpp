/*
 * Holds a list of menu items and keeps just the current one attached as a child, sized and centred
 * to fit. Activation moves the index on before the toggle's own callback runs; the sub-items'
 * callbacks are not called. The list owns the sub-items, so those not on show stay alive while
 * detached.
 */
#include "engine/ui/MenuItemToggle.h"

namespace eng {

Ref<MenuItemToggle> MenuItemToggle::create(std::initializer_list<MenuItem*> items, Callback callback) {
    std::vector<Ref<MenuItem>> list;
    for (MenuItem* item : items)
        if (item) list.emplace_back(item);
    return create(list, std::move(callback));
}

Ref<MenuItemToggle> MenuItemToggle::create(const std::vector<Ref<MenuItem>>& items, Callback callback) {
    Ref<MenuItemToggle> toggle{new MenuItemToggle};
    return toggle->initWithItems(items, std::move(callback)) ? toggle : nullptr;
}

bool MenuItemToggle::initWithItems(const std::vector<Ref<MenuItem>>& items, Callback callback) {
    if (!MenuItem::initWithCallback(std::move(callback))) return false;
    for (const auto& item : items)
        addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    m_items.emplace_back(item);
    // The index is -1 until the first sub-item arrives, which is then shown at once.
    if (m_index < 0) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::selectedItem() const {
    return m_index >= 0 && m_index < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(m_index)].get()
                                                                      : nullptr;
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    // The old item must go before m_index changes, since selectedItem() reads it. There is no
    // cleanup, as the item may be shown again.
    if (MenuItem* old = selectedItem(); old && old->getParent() == this) removeChild(old, false);
    m_index = index;
    MenuItem* item = selectedItem();
    if (item->getParent()) item->removeFromParentAndCleanup(false);
    addChild(item);
    const Size size = item->getContentSize();
    // The toggle takes the size of the item shown, so its tap area follows it. An 80 by 40 item is
    // centred at (40, 20).
    setContentSize(size);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::activate() {
    if (!isEnabled() || m_items.empty()) return;
    // With three sub-items the index runs 0, 1, 2, 0. The callback already sees the new one.
    setSelectedIndex((m_index + 1) % static_cast<int>(m_items.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are told too, so that whichever is shown next agrees with the toggle.
    for (auto& item : m_items)
        item->setEnabled(enabled);
}

void MenuItemToggle::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (auto& item : m_items)
        item->setColor(color);
}

void MenuItemToggle::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (auto& item : m_items)
        item->setOpacity(opacity);
}

}  // namespace eng
