#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Runs an action a number of times; each run starts from where the previous one left the node.
class Repeat : public ActionInterval {
public:
    /// Null for a null action.
    static Ref<Repeat> create(Ref<FiniteTimeAction> action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    Repeat(Ref<FiniteTimeAction> action, unsigned times);

    Ref<FiniteTimeAction> m_inner;
    unsigned m_times;
    unsigned m_done = 0;  // runs completed
    bool m_innerRunning = false;
};

}  // namespace eng
