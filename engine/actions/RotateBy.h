#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Turns a node by an angle (degrees, clockwise) from where it stands when the action starts.
class RotateBy : public ActionInterval {
public:
    static Ref<RotateBy> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), m_delta(degrees) {}
    float m_delta;
    float m_start = 0;
};

}  // namespace eng
