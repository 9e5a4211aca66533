#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Waits; in a sequence it spaces the parts.
class DelayTime : public ActionInterval {
public:
    static Ref<DelayTime> create(float duration) { return Ref<DelayTime>{new DelayTime(duration)}; }
    Ref<FiniteTimeAction> clone() const override { return create(m_duration); }
    Ref<FiniteTimeAction> reverse() const override { return create(m_duration); }

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
