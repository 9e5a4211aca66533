#pragma once
// "Menu": a window-sized layer of menu items (its children); "enabled".

#include "engine/scenefile/LayerLoader.h"
#include "engine/ui/Menu.h"

namespace eng {

class MenuLoader : public ClassLoader<Menu, LayerLoader> {
public:
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
