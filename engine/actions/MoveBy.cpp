#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace eng {

Ref<MoveBy> MoveBy::create(float duration, const Vec2& delta) { return Ref<MoveBy>{new MoveBy(duration, delta)}; }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_previous = m_start = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_target) return;
    m_start += m_target->getPosition() - m_previous;
    m_previous = m_start + m_delta * t;
    m_target->setPosition(m_previous);
}

Ref<FiniteTimeAction> MoveBy::clone() const { return create(m_duration, m_delta); }
Ref<FiniteTimeAction> MoveBy::reverse() const { return create(m_duration, -m_delta); }

}  // namespace eng
