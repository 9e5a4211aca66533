#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Scales a node to a factor on each axis; it lands exactly there.
class ScaleTo : public ActionInterval {
public:
    static Ref<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
    static Ref<ScaleTo> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;

protected:
    ScaleTo(float duration, float x, float y) : ActionInterval(duration), m_endX(x), m_endY(y) {}
    float m_startX = 1, m_startY = 1;
    float m_endX, m_endY;
};

}  // namespace eng
