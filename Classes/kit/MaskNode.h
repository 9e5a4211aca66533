#pragma once
// Cutting pictures to shapes. The picture puzzle cuts its pieces with `maskedSpriteWithSprite`; the node itself shows
// a wrapped node through a mask sprite, or around it, into a picture of the mask's size that it keeps.

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class MaskNode : public eng::Node {
public:
    /// A new sprite of the mask's size showing the picture where the mask is opaque, weighted by the mask's alpha.
    /// The picture's lower-left corner meets the mask's. Null without a picture or a mask, or for an empty mask.
    static eng::Ref<eng::Sprite> maskedSpriteWithSprite(eng::Sprite* picture, eng::Sprite* mask);
    /// A white sprite of `size` that is transparent where the sprite is opaque (the sprite centred), flipped
    /// horizontally. Null without a sprite or for an empty size.
    static eng::Ref<eng::Sprite> createNegativeMaskSprite(eng::Sprite* sprite, const eng::Size& size);

    /// Shows `object` (drawn at its own position, bottom left at the picture's) through `mask`; null without either.
    static eng::Ref<MaskNode> create(eng::Node* object, eng::Sprite* mask);

    /// Clears the picture, then draws the object where the mask is opaque.
    void mask();
    /// Clears the picture, then draws the object where the mask is transparent.
    void negativeMask();
    /// The negative mask drawn over what the picture holds.
    void darkMask();
    /// The mask drawn over what the picture holds.
    void transparentMask();
    void clear();

    eng::Node* getObject() const { return m_object.get(); }
    eng::Sprite* getMaskSprite() const { return m_mask.get(); }
    /// What the node shows now; null until something is drawn.
    eng::Texture* getPicture() const { return m_picture.get(); }

protected:
    MaskNode() = default;

private:
    void drawMasked(bool negative, bool clearFirst);
    void show(eng::Ref<eng::Texture> picture);

    eng::Ref<eng::Node> m_object;
    eng::Ref<eng::Sprite> m_mask;
    eng::Ref<eng::Texture> m_picture;
    eng::Ref<eng::Sprite> m_shown;
};
