/*
 * Ignores the priority it is given in favour of kDefaultTouchPriority and turns swallowing off
 * once the base menu is set up.
 */
#include "kit/ScrollableMenu.h"

eng::Ref<ScrollableMenu> ScrollableMenu::create() {
    eng::Ref<ScrollableMenu> menu{new ScrollableMenu};
    return menu->init() ? menu : nullptr;
}

bool ScrollableMenu::initWithItems(const std::vector<eng::MenuItem*>& items, int) {
    if (!eng::Menu::initWithItems(items, kDefaultTouchPriority)) return false;
    setSwallowsTouches(false);
    return true;
}
