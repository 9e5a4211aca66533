#pragma once

#include "engine/scene/TransitionScene.h"

namespace eng {

/// The incoming scene slides in from one edge and pushes the running one out through the opposite edge.
class TransitionSlideIn : public TransitionScene {
public:
    /// Null for a missing scene.
    static Ref<TransitionSlideIn> create(float duration, Scene* scene, Edge from);

protected:
    void layout(float t, Vec2& inOffset, Vec2& outOffset) const override;

private:
    explicit TransitionSlideIn(Edge from) : m_from(from) {}
    Edge m_from;
};

}  // namespace eng
