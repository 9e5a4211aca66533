/*
 * Blends each colour channel from its value at the start to a stored target.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
uint8_t channel(uint8_t from, uint8_t to, float t) {
    // Rounds to the nearest step, as a bare cast would cut downwards: from 0 to 255 at t = 0.5 is
    // 127.5, giving 128.
    return static_cast<uint8_t>(std::lround(std::clamp(detail::lerp(from, to, t), 0.0f, 255.0f)));
}
}  // namespace

Ref<TintTo> TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return Ref<TintTo>{new TintTo(duration, Color3B{red, green, blue})};
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast yields null for a node that carries no colour, and update then leaves it alone.
    m_tintable = dynamic_cast<Tintable*>(target);
    if (m_tintable) m_start = m_tintable->getColor();
}

void TintTo::update(float t) {
    if (!m_target || !m_tintable) return;
    m_tintable->setColor(
        {channel(m_start.r, m_end.r, t), channel(m_start.g, m_end.g, t), channel(m_start.b, m_end.b, t)});
}

Ref<FiniteTimeAction> TintTo::clone() const { return create(m_duration, m_end.r, m_end.g, m_end.b); }

}  // namespace eng
