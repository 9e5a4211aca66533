#pragma once
// Clips its own drawing and its children's to a rectangle in its space: its content rectangle unless told another.
// A rotated clip keeps to the rectangle's upright bounds. Shapes other than rectangles are cut from pictures on the
// CPU (see engine/render/Mask.h).

#include "engine/scene/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create();
    static Ref<ClippingNode> create(const Rect& clippingRect);

    /// The rectangle in the node's space; its content rectangle until set.
    Rect getClippingRect() const;
    void setClippingRect(const Rect& rect);
    bool isClippingEnabled() const { return m_enabled; }
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }

    void visit(DrawList& list, const AffineTransform& parentToWorld) override;

protected:
    ClippingNode() = default;

private:
    Rect m_rect;
    bool m_hasRect = false;
    bool m_enabled = true;
};

}  // namespace eng
