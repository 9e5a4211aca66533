#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace eng {

Ref<MoveTo> MoveTo::create(float duration, const Vec2& position) { return Ref<MoveTo>{new MoveTo(duration, position)}; }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

void MoveTo::update(float t) {
    if (!m_target) return;
    m_target->setPosition(Vec2{detail::lerp(m_start.x, m_end.x, t), detail::lerp(m_start.y, m_end.y, t)});
}

Ref<FiniteTimeAction> MoveTo::clone() const { return create(m_duration, m_end); }

}  // namespace eng
