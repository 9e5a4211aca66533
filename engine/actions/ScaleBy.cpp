/*
 * Reuses the interpolation of ScaleTo, with end values worked out at each start.
 */
#include "engine/actions/ScaleBy.h"

namespace eng {

Ref<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return Ref<ScaleBy>{new ScaleBy(duration, factorX, factorY)};
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that the base call has just read; this replaces the raw factors the
    // constructor stored as ends.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

Ref<FiniteTimeAction> ScaleBy::clone() const { return create(m_duration, m_factorX, m_factorY); }

Ref<FiniteTimeAction> ScaleBy::reverse() const {
    if (m_factorX == 0 || m_factorY == 0) return nullptr;
    return create(m_duration, 1 / m_factorX, 1 / m_factorY);
}

}  // namespace eng
