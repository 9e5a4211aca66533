#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

/// Moves a node by an offset from where it stands when the action starts. Moves made meanwhile by others (another
/// "by" action, a drag) add up with it rather than being undone.
class MoveBy : public ActionInterval {
public:
    static Ref<MoveBy> create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;

protected:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;  // where this action last put the node
};

}  // namespace eng
