#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

/// Moves a node by an offset in a number of parabolic hops of a given height (points). Like MoveBy, it adds up with
/// moves made meanwhile by others.
class JumpBy : public ActionInterval {
public:
    static Ref<JumpBy> create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;

protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(std::max(jumps, 1)) {}
    /// The hop's lift at t, 0 at both ends of every hop.
    float lift(float t) const;
    Vec2 m_delta;
    float m_height;
    int m_jumps;
    Vec2 m_start;
    Vec2 m_previous;  // where this action last put the node
};

}  // namespace eng
