/*
 * Turns a node along the shorter arc, worked out once when the action starts.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

Ref<RotateTo> RotateTo::create(float duration, float degrees) { return Ref<RotateTo>{new RotateTo(duration, degrees)}; }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_start = target->getRotation();
    // The turn, brought into (-180, 180] so that it goes the short way.
    m_delta = std::fmod(m_end - m_start, 360.0f);
    // From 350 to 10 the difference is -340, which becomes 20; exactly -180 becomes 180.
    if (m_delta > 180) m_delta -= 360;
    if (m_delta <= -180) m_delta += 360;
}

void RotateTo::update(float t) {
    if (!m_target) return;
    // Ends on the requested angle itself: the sum would give 370 in that case.
    m_target->setRotation(t >= 1 ? m_end : m_start + m_delta * t);
}

Ref<FiniteTimeAction> RotateTo::clone() const { return create(m_duration, m_end); }

}  // namespace eng
