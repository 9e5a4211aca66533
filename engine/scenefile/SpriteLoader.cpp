/*
 * Applies a sprite's picture, part, flips and blending, and leaves other keys to NodeLoader.
 */
#include "engine/scenefile/SpriteLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

bool SpriteLoader::setProperty(Node* node, const Property& p) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) return NodeLoader::setProperty(node, p);
    const std::string_view name = p.name();
    if (name == "picture") {
        if (auto v = p.text()) sprite->setImage(*v);
    } else if (name == "rect") {
        if (auto v = p.rect()) sprite->setTextureRect(*v);
    } else if (name == "flipX") {
        if (auto v = p.flag()) sprite->setFlipX(*v);
    } else if (name == "flipY") {
        if (auto v = p.flag()) sprite->setFlipY(*v);
    } else if (name == "blend") {
        constexpr BlendMode modes[] = {BlendMode::Alpha, BlendMode::Additive, BlendMode::Opaque};
        // The words and modes must stay in the same order: "additive" is 1 and gives
        // BlendMode::Additive.
        if (auto v = p.choice({"alpha", "additive", "opaque"})) sprite->setBlendMode(modes[*v]);
    } else {
        return NodeLoader::setProperty(node, p);
    }
    // Reached for a refused value too: true only says that the key is known, and the caller looks
    // in the build for an error.
    return true;
}

namespace {
const DefaultLoader<SpriteLoader> kSprite{"Sprite"};
}  // namespace

}  // namespace eng
