/*
 * Moves both scenes by the same edge vector, so they stay side by side: from the right on a window
 * 480 wide, t = 0.25 gives offsets of 360 and -120.
 */
#include "engine/scene/TransitionSlideIn.h"

namespace eng {

Ref<TransitionSlideIn> TransitionSlideIn::create(float duration, Scene* scene, Edge from) {
    Ref<TransitionSlideIn> transition{new TransitionSlideIn(from)};
    return transition->initWithDuration(duration, scene) ? transition : nullptr;
}

void TransitionSlideIn::layout(float t, Vec2& inOffset, Vec2& outOffset) const {
    const Vec2 edge = edgeOffset(m_from);
    // Exactly in place at the end.
    inOffset = t >= 1 ? Vec2{} : edge * (1 - t);
    outOffset = -edge * t;
}

}  // namespace eng
