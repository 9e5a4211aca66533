/*
 * Shifts a node's colour by signed amounts, measured from the colour it had at the start.
 */
#include "engine/actions/TintBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
uint8_t shifted(uint8_t from, int16_t by, float t) {
    // The sum is clamped before the cast, which would otherwise wrap: from 200 by 100, t = 0.5
    // gives 250 and t = 1 gives 255, not 44.
    return static_cast<uint8_t>(std::lround(std::clamp(from + by * t, 0.0f, 255.0f)));
}
}  // namespace

Ref<TintBy> TintBy::create(float duration, int16_t red, int16_t green, int16_t blue) {
    return Ref<TintBy>{new TintBy(duration, red, green, blue)};
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null for a node that is not Tintable; update then does nothing.
    m_tintable = dynamic_cast<Tintable*>(target);
    if (m_tintable) m_start = m_tintable->getColor();
}

void TintBy::update(float t) {
    if (!m_target || !m_tintable) return;
    m_tintable->setColor({shifted(m_start.r, m_dr, t), shifted(m_start.g, m_dg, t), shifted(m_start.b, m_db, t)});
}

Ref<FiniteTimeAction> TintBy::clone() const { return create(m_duration, m_dr, m_dg, m_db); }

Ref<FiniteTimeAction> TintBy::reverse() const {
    return create(m_duration, static_cast<int16_t>(-m_dr), static_cast<int16_t>(-m_dg), static_cast<int16_t>(-m_db));
}

}  // namespace eng
