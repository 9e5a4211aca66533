#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace eng {

class Tintable;

/// Changes the opacity of a node that carries one (a Tintable) from its current value to a target; other nodes are
/// left alone.
class FadeTo : public ActionInterval {
public:
    static Ref<FadeTo> create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}
    Tintable* m_tintable = nullptr;
    uint8_t m_start = 255;
    uint8_t m_end;
};

}  // namespace eng
