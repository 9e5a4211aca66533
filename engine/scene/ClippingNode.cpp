/*
 * Draws a node and its children inside a clip pushed on the draw list, using the rectangle set or
 * else the current content size.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace eng {

Ref<ClippingNode> ClippingNode::create() {
    Ref<ClippingNode> node{new ClippingNode};
    return node->init() ? node : nullptr;
}

Ref<ClippingNode> ClippingNode::create(const Rect& clippingRect) {
    Ref<ClippingNode> node = create();
    if (node) node->setClippingRect(clippingRect);
    return node;
}

Rect ClippingNode::getClippingRect() const { return m_hasRect ? m_rect : Rect{{0, 0}, getContentSize()}; }

void ClippingNode::setClippingRect(const Rect& rect) {
    m_rect = rect;
    // From now on changes of the content size no longer move the clip.
    m_hasRect = true;
}

void ClippingNode::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    if (!m_enabled) return visitChildrenAndSelf(list, toWorld);
    // Each push needs its pop, or what is drawn after this node would be clipped too.
    list.pushClip(toWorld.apply(getClippingRect()));
    visitChildrenAndSelf(list, toWorld);
    list.popClip();
}

}  // namespace eng
