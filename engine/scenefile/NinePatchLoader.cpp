#include "engine/scenefile/NinePatchLoader.h"

#include "engine/render/TextureCache.h"
#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

// Empty until its picture is read: a patch without one draws nothing, as an empty sprite does.
Ref<Node> NinePatchLoader::createNode(Node* parent) {
    return NinePatch::createWithTexture(Texture::create(0, 0, {}), Rect{}, Rect{});
}

bool NinePatchLoader::setProperty(Node* node, const Property& p) {
    auto* patch = dynamic_cast<NinePatch*>(node);
    if (!patch) return NodeLoader::setProperty(node, p);
    const std::string_view name = p.name();
    if (name == "picture") {
        if (auto file = p.text())
            if (Ref<Texture> texture = TextureCache::shared().addImage(*file))
                patch->initWithTexture(texture, Rect{{0, 0}, texture->contentSize()}, patch->getCapInsets());
    } else if (name == "rect") {
        if (auto v = p.rect()) patch->initWithTexture(patch->getTexture(), *v, patch->getCapInsets());
    } else if (name == "insets") {
        if (auto v = p.rect()) patch->setCapInsets(*v);
    } else {
        return NodeLoader::setProperty(node, p);
    }
    return true;
}

namespace {
const DefaultLoader<NinePatchLoader> kNinePatch{"NinePatch"};
}  // namespace

}  // namespace eng
