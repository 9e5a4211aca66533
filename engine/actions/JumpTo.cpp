#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace eng {

Ref<JumpTo> JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return Ref<JumpTo>{new JumpTo(duration, position, height, jumps)};
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

void JumpTo::update(float t) {
    if (!m_target) return;
    const Vec2 base{detail::lerp(m_start.x, m_end.x, t), detail::lerp(m_start.y, m_end.y, t)};
    m_target->setPosition(base + Vec2{0, lift(t)});
}

Ref<FiniteTimeAction> JumpTo::clone() const { return create(m_duration, m_end, m_height, m_jumps); }

}  // namespace eng
