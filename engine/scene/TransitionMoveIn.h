#pragma once

#include "engine/scene/TransitionScene.h"

namespace eng {

/// The incoming scene moves in from one edge over the running one, which stays where it is.
class TransitionMoveIn : public TransitionScene {
public:
    /// Null for a missing scene.
    static Ref<TransitionMoveIn> create(float duration, Scene* scene, Edge from);

protected:
    void layout(float t, Vec2& inOffset, Vec2& outOffset) const override;

private:
    explicit TransitionMoveIn(Edge from) : m_from(from) {}
    Edge m_from;
};

}  // namespace eng
