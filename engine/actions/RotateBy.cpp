/*
 * Adds a share of a fixed angle to the rotation read at the start. Working from that stored start,
 * not the current rotation, keeps steps from accumulating error.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace eng {

Ref<RotateBy> RotateBy::create(float duration, float degrees) { return Ref<RotateBy>{new RotateBy(duration, degrees)}; }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

Ref<FiniteTimeAction> RotateBy::clone() const { return create(m_duration, m_delta); }
Ref<FiniteTimeAction> RotateBy::reverse() const { return create(m_duration, -m_delta); }

}  // namespace eng
