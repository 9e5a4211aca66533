#include "engine/actions/ProgressFromTo.h"

namespace eng {

Ref<ProgressFromTo> ProgressFromTo::create(float duration, float from, float to) {
    return Ref<ProgressFromTo>{new ProgressFromTo(duration, from, to)};
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    m_from = m_start;
}

Ref<FiniteTimeAction> ProgressFromTo::clone() const { return create(m_duration, m_start, m_to); }
Ref<FiniteTimeAction> ProgressFromTo::reverse() const { return create(m_duration, m_to, m_start); }

}  // namespace eng
