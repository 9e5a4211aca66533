#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

/// Puts the node at a position at once.
class Place : public ActionInstant {
public:
    static Ref<Place> create(const Vec2& position) { return Ref<Place>{new Place(position)}; }
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override { return create(m_position); }

private:
    explicit Place(const Vec2& position) : m_position(position) {}
    Vec2 m_position;
};

}  // namespace eng
