#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Turns a node to an angle (degrees, clockwise) the short way round; it ends exactly on that angle.
class RotateTo : public ActionInterval {
public:
    static Ref<RotateTo> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}
    float m_end;
    float m_start = 0, m_delta = 0;
};

}  // namespace eng
