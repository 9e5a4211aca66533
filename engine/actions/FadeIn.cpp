#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace eng {

Ref<FadeIn> FadeIn::create(float duration) { return Ref<FadeIn>{new FadeIn(duration)}; }

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_start = 0;
}

Ref<FiniteTimeAction> FadeIn::clone() const { return create(m_duration); }
Ref<FiniteTimeAction> FadeIn::reverse() const { return FadeOut::create(m_duration); }

}  // namespace eng
