#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

Ref<FadeTo> FadeTo::create(float duration, uint8_t opacity) { return Ref<FadeTo>{new FadeTo(duration, opacity)}; }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_tintable = dynamic_cast<Tintable*>(target);
    if (m_tintable) m_start = m_tintable->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target || !m_tintable) return;
    const float value = detail::lerp(m_start, m_end, t);
    m_tintable->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

Ref<FiniteTimeAction> FadeTo::clone() const { return create(m_duration, m_end); }

}  // namespace eng
