/*
 * Moves only the incoming scene: from the right on a window 480 wide, its offset is 360 at t =
 * 0.25 and zero at the end.
 */
#include "engine/scene/TransitionMoveIn.h"

namespace eng {

Ref<TransitionMoveIn> TransitionMoveIn::create(float duration, Scene* scene, Edge from) {
    Ref<TransitionMoveIn> transition{new TransitionMoveIn(from)};
    return transition->initWithDuration(duration, scene) ? transition : nullptr;
}

void TransitionMoveIn::layout(float t, Vec2& inOffset, Vec2& outOffset) const {
    inOffset = t >= 1 ? Vec2{} : edgeOffset(m_from) * (1 - t);
    outOffset = {};
}

}  // namespace eng
