/*
 * Builds the menu, handing it out only if init succeeds, and defines its scene-file loader.
 */
#include "kit/MenuCustom.h"

#include "kit/MenuCustomLoader.h"

namespace {
const eng::DefaultLoader<MenuCustomLoader> kLoader{"MenuCustom"};
}

eng::Ref<MenuCustom> MenuCustom::create() {
    eng::Ref<MenuCustom> menu{new MenuCustom};
    return menu->init() ? menu : nullptr;
}
