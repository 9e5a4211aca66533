#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

Ref<JumpBy> JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return Ref<JumpBy>{new JumpBy(duration, delta, height, jumps)};
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_previous = m_start = target->getPosition();
}

float JumpBy::lift(float t) const {
    if (t <= 0 || t >= 1) return 0;
    const float hop = std::fmod(t * m_jumps, 1.0f);
    return m_height * 4 * hop * (1 - hop);
}

void JumpBy::update(float t) {
    if (!m_target) return;
    m_start += m_target->getPosition() - m_previous;
    m_previous = m_start + m_delta * t + Vec2{0, lift(t)};
    m_target->setPosition(m_previous);
}

Ref<FiniteTimeAction> JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }
Ref<FiniteTimeAction> JumpBy::reverse() const { return create(m_duration, -m_delta, m_height, m_jumps); }

}  // namespace eng
