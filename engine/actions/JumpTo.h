#pragma once

#include "engine/actions/JumpBy.h"

namespace eng {

/// Hops to a position; it lands exactly there.
class JumpTo : public JumpBy {
public:
    static Ref<JumpTo> create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override { return nullptr; }

private:
    JumpTo(float duration, const Vec2& position, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), m_end(position) {}
    Vec2 m_end;
};

}  // namespace eng
