/*
 * Loads the rod's picture and turns the rod, passing the opposite angle to its children.
 */
#include "round/puzzles/weights/ScaleBar.h"

#include "engine/render/TextureCache.h"

eng::Ref<ScaleBar> ScaleBar::create(std::string_view file) {
    eng::Ref<eng::Texture> texture = eng::TextureCache::shared().addImage(file);
    if (!texture) return nullptr;
    eng::Ref<ScaleBar> bar{new ScaleBar};
    if (!bar->initWithTexture(texture.get(), eng::Rect{{0, 0}, texture->contentSize()})) return nullptr;
    return bar;
}

// Replaces any angle a child had: at 20 degrees each child is set to -20.
void ScaleBar::setRotation(float degrees) {
    eng::Sprite::setRotation(degrees);
    for (const auto& child : getChildren())
        child->setRotation(-degrees);
}
