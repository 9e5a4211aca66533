#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace eng {

/// Runs actions one after the other. Each part starts when the one before it ends, so a "by" action starts from
/// where the previous part left the node. Zero-length parts that fall due on the same step all run, in order.
class Sequence : public ActionInterval {
public:
    /// Null parts are left out; no parts at all make an action that completes at once.
    static Ref<Sequence> create(std::vector<Ref<FiniteTimeAction>> actions);
    template <class... A>
    static Ref<Sequence> create(const Ref<A>&... actions) {
        return create(std::vector<Ref<FiniteTimeAction>>{Ref<FiniteTimeAction>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    /// The parts reversed, in reverse order; null when a part has no reverse.
    Ref<FiniteTimeAction> reverse() const override;
    size_t size() const { return m_actions.size(); }

private:
    explicit Sequence(std::vector<Ref<FiniteTimeAction>> actions);

    std::vector<Ref<FiniteTimeAction>> m_actions;
    std::vector<float> m_starts;  // seconds from the start of the sequence to the start of each part
    size_t m_current = 0;         // the part now running, or the next to start
    bool m_currentStarted = false;
};

}  // namespace eng
