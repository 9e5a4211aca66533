#pragma once

#include "engine/actions/ProgressTo.h"

namespace eng {

/// Drives a node's percentage from a given start to an end, whatever it showed before.
class ProgressFromTo : public ProgressTo {
public:
    static Ref<ProgressFromTo> create(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;

private:
    ProgressFromTo(float duration, float from, float to) : ProgressTo(duration, to), m_start(from) {}
    float m_start;
};

}  // namespace eng
