#pragma once
// "NinePatch": "picture" (a missing one is reported and leaves the patch empty), "rect" (a part of the picture, in its
// pixels with a top-left origin), "insets" (the stretchable centre [x, y, width, height] within it; the middle third
// each way by default); "size" stretches it.

#include "engine/scene/NinePatch.h"
#include "engine/scenefile/NodeLoader.h"

namespace eng {

class NinePatchLoader : public NodeLoader {
public:
    Ref<Node> createNode(Node* parent) override;
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
