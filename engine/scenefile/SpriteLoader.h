#pragma once
// "Sprite": "picture" (a file name; a missing one is reported and leaves the sprite empty), "rect" (a part of the
// picture in its pixels, origin top left), "flipX", "flipY", "blend" ("alpha", "additive", "opaque").

#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoader.h"

namespace eng {

class SpriteLoader : public ClassLoader<Sprite> {
public:
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
