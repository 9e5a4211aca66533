#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Runs an action again and again until it is stopped; time left over at the end of one run goes to the next.
class RepeatForever : public Action {
public:
    /// Null for a null action.
    static Ref<RepeatForever> create(Ref<FiniteTimeAction> action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    Ref<RepeatForever> clone() const;
    Ref<RepeatForever> reverse() const;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    explicit RepeatForever(Ref<FiniteTimeAction> action) : m_inner(std::move(action)) {}
    Ref<FiniteTimeAction> m_inner;
    float m_elapsed = 0;  // into the current run
    bool m_firstTick = true;
};

}  // namespace eng
