/*
 * Interpolates each axis separately between the scale read at the start and a stored end.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace eng {

Ref<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return Ref<ScaleTo>{new ScaleTo(duration, scaleX, scaleY)};
}

// Only the start values are set here; ScaleBy calls this first and then derives its own ends from
// them.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(detail::lerp(m_startX, m_endX, t));
    m_target->setScaleY(detail::lerp(m_startY, m_endY, t));
}

Ref<FiniteTimeAction> ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

}  // namespace eng
