#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

class Tintable;

/// Adds to each colour channel of a node that carries one (a Tintable); channels stay within 0 to 255.
class TintBy : public ActionInterval {
public:
    static Ref<TintBy> create(float duration, int16_t red, int16_t green, int16_t blue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;

private:
    TintBy(float duration, int16_t r, int16_t g, int16_t b) : ActionInterval(duration), m_dr(r), m_dg(g), m_db(b) {}
    Tintable* m_tintable = nullptr;
    Color3B m_start;
    int16_t m_dr, m_dg, m_db;
};

}  // namespace eng
