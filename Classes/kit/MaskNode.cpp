#include "kit/MaskNode.h"

#include "engine/render/Mask.h"
#include "engine/scene/RenderTexture.h"

using eng::Ref;

namespace {
// The sprite's picture as it shows (its rectangle and flips), one pixel a point.
Ref<eng::Texture> pictureOf(eng::Sprite* sprite) {
    eng::Texture* texture = sprite->getTexture();
    if (!texture) return nullptr;
    const eng::Rect& rect = sprite->getTextureRect();
    const bool whole = rect.origin.x == 0 && rect.origin.y == 0 && rect.size == texture->contentSize();
    if (whole && !sprite->isFlipX() && !sprite->isFlipY()) return Ref<eng::Texture>(texture);
    const int w = static_cast<int>(rect.size.width), h = static_cast<int>(rect.size.height);
    Ref<eng::RenderTexture> canvas = eng::RenderTexture::create(w, h);
    Ref<eng::Sprite> copy = eng::Sprite::createWithTexture(texture, rect);
    if (!canvas || !copy) return nullptr;
    copy->setFlipX(sprite->isFlipX());
    copy->setFlipY(sprite->isFlipY());
    copy->setPosition(rect.size.width / 2, rect.size.height / 2);
    canvas->beginWithClear({0, 0, 0, 0});
    canvas->visitNode(copy);
    if (!canvas->end()) return nullptr;
    return Ref<eng::Texture>(canvas->getTexture());
}
}  // namespace

Ref<eng::Sprite> MaskNode::maskedSpriteWithSprite(eng::Sprite* picture, eng::Sprite* mask) {
    if (!picture || !mask) return nullptr;
    Ref<eng::Texture> shape = pictureOf(mask);
    Ref<eng::Texture> image = pictureOf(picture);
    if (!shape || !image || shape->pixelWidth() <= 0 || shape->pixelHeight() <= 0) return nullptr;
    Ref<eng::Texture> cut = eng::cutWithMask(*image, *shape);
    return cut ? eng::Sprite::createWithTexture(cut) : nullptr;
}
