#include "engine/scenefile/MenuLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

bool MenuLoader::setProperty(Node* node, const Property& p) {
    auto* menu = dynamic_cast<Menu*>(node);
    if (!menu || p.name() != "enabled") return LayerLoader::setProperty(node, p);
    if (auto v = p.flag()) menu->setEnabled(*v);
    return true;
}

namespace {
const DefaultLoader<MenuLoader> kMenu{"Menu"};
}  // namespace

}  // namespace eng
