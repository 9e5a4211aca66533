#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace eng {

Ref<FadeOut> FadeOut::create(float duration) { return Ref<FadeOut>{new FadeOut(duration)}; }

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_start = 255;
}

Ref<FiniteTimeAction> FadeOut::clone() const { return create(m_duration); }
Ref<FiniteTimeAction> FadeOut::reverse() const { return FadeIn::create(m_duration); }

}  // namespace eng
