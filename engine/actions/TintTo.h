#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

class Tintable;

/// Changes the colour of a node that carries one (a Tintable) to a target; other nodes are left alone.
class TintTo : public ActionInterval {
public:
    static Ref<TintTo> create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;

private:
    TintTo(float duration, Color3B color) : ActionInterval(duration), m_end(color) {}
    Tintable* m_tintable = nullptr;
    Color3B m_start;
    Color3B m_end;
};

}  // namespace eng
