#pragma once

#include "engine/actions/Action.h"

namespace eng {

class Progressable;

/// Drives a node's percentage (a Progressable, 0 to 100) from a start to an end; without `from`, from the value it
/// shows when the action starts. Other nodes are left alone.
class ProgressTo : public ActionInterval {
public:
    static Ref<ProgressTo> create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;

protected:
    ProgressTo(float duration, float to) : ActionInterval(duration), m_to(to) {}
    Progressable* m_progressable = nullptr;
    float m_from = 0, m_to;
};

}  // namespace eng
