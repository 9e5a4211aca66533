// Utility: placing nodes, for the popups and the screens.

#include "engine/scene/Node.h"
#include "support/Utility.h"

// The size is halved in the parent's own coordinates, so 200 by 100 gives (100, 50); the anchor
// must count, or a layer's corner would land there.
void Utility::centreInParent(eng::Node* node, const eng::Node* parent) {
    if (!node || !parent) return;
    const eng::Size size = parent->getContentSize();
    node->setAnchorPoint({0.5f, 0.5f});
    node->ignoreAnchorPointForPosition(false);
    node->setPosition(size.width / 2, size.height / 2);
}

void Utility::translateNode(eng::Node* node, eng::Vec2 delta) {
    if (node) node->setPosition(node->getPosition() + delta);
}
