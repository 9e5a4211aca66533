#include "engine/actions/Ease.h"

namespace eng {

Ease::Ease(Easing curve, Ref<FiniteTimeAction> action, float parameter)
    : ActionInterval(action->getDuration()),
      m_curve(curve),
      m_inner(std::move(action)),
      m_parameter(parameter > 0 ? parameter : defaultParameter(curve)) {}

Ref<Ease> Ease::create(Easing curve, Ref<FiniteTimeAction> action, float parameter) {
    if (!action) return nullptr;
    return Ref<Ease>{new Ease(curve, std::move(action), parameter)};
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Ease::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void Ease::update(float t) {
    Ref<FiniteTimeAction> hold = m_inner;
    m_inner->update(ease(m_curve, t, m_parameter));
}

Ref<FiniteTimeAction> Ease::clone() const { return create(m_curve, m_inner->clone(), m_parameter); }

Ref<FiniteTimeAction> Ease::reverse() const {
    Ref<FiniteTimeAction> r = m_inner->reverse();
    return r ? create(reversed(m_curve), std::move(r), m_parameter) : nullptr;
}

}  // namespace eng
