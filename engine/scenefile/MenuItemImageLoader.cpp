#include "engine/scenefile/MenuItemImageLoader.h"

#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

Ref<Node> MenuItemImageLoader::createNode(Node* parent) { return MenuItemImage::create({}, {}); }

bool MenuItemImageLoader::setProperty(Node* node, const Property& p) {
    auto* item = dynamic_cast<MenuItemSprite*>(node);
    if (!item) return NodeLoader::setProperty(node, p);
    const std::string_view name = p.name();
    if (name == "normal" || name == "selected" || name == "disabled") {
        auto file = p.text();
        Ref<Sprite> picture = file && !file->empty() ? Sprite::create(*file) : nullptr;
        if (name == "normal") item->setNormalImage(picture);
        if (name == "selected") item->setSelectedImage(picture);
        if (name == "disabled") item->setDisabledImage(picture);
    } else if (name == "selector") {
        item->setCallback(p.menuSelector());
    } else if (name == "enabled") {
        if (auto v = p.flag()) item->setEnabled(*v);
    } else {
        return NodeLoader::setProperty(node, p);
    }
    return true;
}

namespace {
const DefaultLoader<MenuItemImageLoader> kMenuItemImage{"MenuItemImage"};
}  // namespace

}  // namespace eng
