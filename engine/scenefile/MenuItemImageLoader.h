#pragma once
// "MenuItemImage": "normal", "selected" and "disabled" (picture names; a missing one is reported and leaves its
// place empty), "selector" (the owner's menu selector the item calls with itself), "enabled".

#include "engine/scenefile/NodeLoader.h"
#include "engine/ui/MenuItemImage.h"

namespace eng {

class MenuItemImageLoader : public NodeLoader {
public:
    Ref<Node> createNode(Node* parent) override;
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
