#pragma once
// Cutting pictures to shapes: the picture puzzle cuts its pieces with it.

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class MaskNode : public eng::Node {
public:
    /// A new sprite of the mask's size showing the picture where the mask is opaque, weighted by the mask's alpha.
    /// The picture's lower-left corner meets the mask's. Null without a picture or a mask, or for an empty mask.
    static eng::Ref<eng::Sprite> maskedSpriteWithSprite(eng::Sprite* picture, eng::Sprite* mask);

protected:
    MaskNode() = default;
};
