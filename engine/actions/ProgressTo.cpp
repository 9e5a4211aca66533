#include "engine/actions/ProgressTo.h"

#include "engine/actions/Progressable.h"
#include "engine/scene/Node.h"

namespace eng {

Ref<ProgressTo> ProgressTo::create(float duration, float percentage) {
    return Ref<ProgressTo>{new ProgressTo(duration, percentage)};
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_progressable = dynamic_cast<Progressable*>(target);
    if (m_progressable) m_from = m_progressable->getPercentage();
}

void ProgressTo::update(float t) {
    if (m_target && m_progressable) m_progressable->setPercentage(detail::lerp(m_from, m_to, t));
}

Ref<FiniteTimeAction> ProgressTo::clone() const { return create(m_duration, m_to); }

}  // namespace eng
