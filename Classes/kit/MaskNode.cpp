/*
 * Cuts one picture to the shape of another: sprites become textures, the textures are combined,
 * and the result is wrapped in a new sprite. Two makers return that sprite on its own, while a
 * node keeps its object and mask and shows the result as a child. Its four drawing calls differ in
 * which side of the mask they keep and in whether the earlier picture stays underneath. A step
 * that fails before show() leaves the earlier picture up.
 */
#include "kit/MaskNode.h"

#include "engine/render/Mask.h"
#include "engine/scene/RenderTexture.h"

using eng::Ref;

namespace {
// The sprite's picture as it shows (its rectangle and flips), one pixel a point.
Ref<eng::Texture> render(eng::Node* node, int w, int h) {
    Ref<eng::RenderTexture> canvas = eng::RenderTexture::create(w, h);
    if (!canvas) return nullptr;
    canvas->beginWithClear({0, 0, 0, 0});
    canvas->visitNode(node);
    if (!canvas->end()) return nullptr;
    // The reference keeps the texture alive after the canvas is released on return.
    return Ref<eng::Texture>(canvas->getTexture());
}

Ref<eng::Texture> pictureOf(eng::Sprite* sprite) {
    eng::Texture* texture = sprite->getTexture();
    if (!texture) return nullptr;
    const eng::Rect& rect = sprite->getTextureRect();
    const bool whole = rect.origin.x == 0 && rect.origin.y == 0 && rect.size == texture->contentSize();
    // An uncropped, unflipped sprite lends its own texture without a redraw, so callers must only
    // read from the result.
    if (whole && !sprite->isFlipX() && !sprite->isFlipY()) return Ref<eng::Texture>(texture);
    const int w = static_cast<int>(rect.size.width), h = static_cast<int>(rect.size.height);
    Ref<eng::Sprite> copy = eng::Sprite::createWithTexture(texture, rect);
    if (!copy) return nullptr;
    copy->setFlipX(sprite->isFlipX());
    copy->setFlipY(sprite->isFlipY());
    // Centred so that it fills the canvas: a 40 by 20 rectangle puts the copy at (20, 10). Drawing
    // a copy keeps the sprite's own position and scale out of the picture.
    copy->setPosition(rect.size.width / 2, rect.size.height / 2);
    return render(copy, w, h);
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

Ref<eng::Sprite> MaskNode::createNegativeMaskSprite(eng::Sprite* sprite, const eng::Size& size) {
    if (!sprite) return nullptr;
    Ref<eng::Texture> shape = pictureOf(sprite);
    if (!shape) return nullptr;
    Ref<eng::Texture> negative =
        eng::negativeOfShape(*shape, static_cast<int>(size.width), static_cast<int>(size.height));
    if (!negative) return nullptr;
    Ref<eng::Sprite> out = eng::Sprite::createWithTexture(negative);
    // The returned sprite is mirrored left to right; the texture itself stays as made.
    if (out) out->setFlipX(true);
    return out;
}

Ref<MaskNode> MaskNode::create(eng::Node* object, eng::Sprite* mask) {
    if (!object || !mask) return nullptr;
    Ref<MaskNode> node{new MaskNode};
    node->m_object = object;
    node->m_mask = mask;
    // Object and mask aren't added as children, so the node takes its size from the mask and has
    // no picture until a drawing call.
    node->setContentSize(mask->getContentSize());
    return node;
}

void MaskNode::mask() { drawMasked(false, true); }
void MaskNode::negativeMask() { drawMasked(true, true); }
void MaskNode::darkMask() { drawMasked(true, false); }
void MaskNode::transparentMask() { drawMasked(false, false); }

void MaskNode::clear() {
    m_picture = nullptr;
    if (m_shown) m_shown->removeFromParentAndCleanup(true);
    m_shown = nullptr;
}

void MaskNode::drawMasked(bool negative, bool clearFirst) {
    Ref<eng::Texture> shape = pictureOf(m_mask.get());
    if (!shape || shape->pixelWidth() <= 0 || shape->pixelHeight() <= 0) return;
    // The canvas has the mask's pixel size; parts of the object drawn beyond it are lost.
    Ref<eng::Texture> object = render(m_object.get(), shape->pixelWidth(), shape->pixelHeight());
    if (!object) return;
    Ref<eng::Texture> cut = eng::cutWithMask(*object, *shape, negative);
    if (!cut) return;
    // Has to happen before show(), whose clear() lets go of the earlier picture.
    if (!clearFirst && m_picture) cut = eng::drawOver(*m_picture, *cut);
    show(cut);
}

void MaskNode::show(Ref<eng::Texture> picture) {
    if (!picture) return;
    clear();
    // Kept beside the sprite because darkMask() and transparentMask() draw their next cut over it.
    m_picture = picture;
    m_shown = eng::Sprite::createWithTexture(picture);
    if (!m_shown) return;
    m_shown->setAnchorPoint({0, 0});
    addChild(m_shown);
}
