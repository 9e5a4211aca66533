// pending: the scene-file loaders of menus, picture items and nine-patches, which the engine's reader does not
// register yet. "Menu" is a menu without items of its own; "MenuItemImage" takes `normal`, `selected`, `disabled`
// (picture names) and `selector` (the owner's menu selector); "NinePatch" takes `insets` (the stretchable centre,
// [x, y, width, height] in picture pixels from the top left) and `picture`, and stretches to its `size`. Remove this
// file once the reader has its own.

#include "engine/render/TextureCache.h"
#include "engine/scene/NinePatch.h"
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

class ScenePanel : public eng::NinePatch {
public:
    static eng::Ref<ScenePanel> create() { return eng::Ref<ScenePanel>{new ScenePanel}; }
    eng::Rect insets;
};

class NinePatchLoader : public eng::NodeLoader {
public:
    eng::Ref<eng::Node> createNode(eng::Node*) override { return ScenePanel::create(); }

    bool setProperty(eng::Node* node, const eng::Property& p) override {
        auto* panel = dynamic_cast<ScenePanel*>(node);
        if (!panel) return NodeLoader::setProperty(node, p);
        if (p.name() == "insets") {
            if (auto v = p.rect()) panel->insets = *v;
        } else if (p.name() == "picture") {
            if (auto v = p.text()) {
                const eng::Size size = panel->getContentSize();
                if (eng::Ref<eng::Texture> texture = eng::TextureCache::shared().addImage(*v))
                    panel->initWithTexture(texture, eng::Rect{{0, 0}, texture->contentSize()}, panel->insets);
                if (size.width > 0 && size.height > 0) panel->setContentSize(size);
            }
        } else {
            return NodeLoader::setProperty(node, p);
        }
        return true;
    }
};

const eng::DefaultLoader<MenuLoader> kMenu{"Menu"};
const eng::DefaultLoader<NinePatchLoader> kNinePatch{"NinePatch"};
const eng::DefaultLoader<MenuItemImageLoader> kMenuItemImage{"MenuItemImage"};

}  // namespace
