#pragma once

#include "engine/actions/MoveBy.h"

namespace eng {

/// Moves a node to a position; it lands exactly there.
class MoveTo : public MoveBy {
public:
    static Ref<MoveTo> create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override { return nullptr; }

private:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, {}), m_end(position) {}
    Vec2 m_end;
};

}  // namespace eng
