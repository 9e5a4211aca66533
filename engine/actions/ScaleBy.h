#pragma once

#include "engine/actions/ScaleTo.h"

namespace eng {

/// Multiplies a node's scale by a factor on each axis.
class ScaleBy : public ScaleTo {
public:
    static Ref<ScaleBy> create(float duration, float factor) { return create(duration, factor, factor); }
    static Ref<ScaleBy> create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    Ref<FiniteTimeAction> clone() const override;
    /// Divides by the factor; a zero factor has no reverse.
    Ref<FiniteTimeAction> reverse() const override;

private:
    ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y), m_factorX(x), m_factorY(y) {}
    float m_factorX, m_factorY;
};

}  // namespace eng
