// pending: the scene-file loaders of menus and picture items, which the engine's reader does not register yet.
// "Menu" is a menu without items of its own; "MenuItemImage" takes `normal`, `selected`, `disabled` (picture names)
// and `selector` (the owner's menu selector). Remove this file once the reader has its own.

#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

class MenuLoader : public eng::ClassLoader<eng::Menu> {};

class MenuItemImageLoader : public eng::NodeLoader {
public:
    eng::Ref<eng::Node> createNode(eng::Node*) override { return eng::MenuItemImage::create({}, {}); }

    bool setProperty(eng::Node* node, const eng::Property& p) override {
        auto* item = dynamic_cast<eng::MenuItemImage*>(node);
        if (!item) return NodeLoader::setProperty(node, p);
        const std::string_view name = p.name();
        if (name == "normal") {
            if (auto v = p.text()) item->setNormalImage(eng::Sprite::create(*v));
        } else if (name == "selected") {
            if (auto v = p.text()) item->setSelectedImage(eng::Sprite::create(*v));
        } else if (name == "disabled") {
            if (auto v = p.text()) item->setDisabledImage(eng::Sprite::create(*v));
        } else if (name == "selector") {
            item->setCallback(p.menuSelector());
        } else {
            return NodeLoader::setProperty(node, p);
        }
        return true;
    }
};

const eng::DefaultLoader<MenuLoader> kMenu{"Menu"};
const eng::DefaultLoader<MenuItemImageLoader> kMenuItemImage{"MenuItemImage"};

}  // namespace
