/*
 * Registers the menu at effectivePriority: a set -200 stays -200, while 0 becomes the menus'
 * default.
 */
#include "kit/CustomTouchMenu.h"

#include "engine/scene/Director.h"

eng::Ref<CustomTouchMenu> CustomTouchMenu::create() {
    eng::Ref<CustomTouchMenu> menu{new CustomTouchMenu};
    return menu->init() ? menu : nullptr;
}

void CustomTouchMenu::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, effectivePriority(), true);
}
