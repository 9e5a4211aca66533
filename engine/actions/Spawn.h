#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace eng {

/// Runs actions side by side; it lasts as long as the longest. Each part ends exactly on its own target.
class Spawn : public ActionInterval {
public:
    /// Null parts are left out.
    static Ref<Spawn> create(std::vector<Ref<FiniteTimeAction>> actions);
    template <class... A>
    static Ref<Spawn> create(const Ref<A>&... actions) {
        return create(std::vector<Ref<FiniteTimeAction>>{Ref<FiniteTimeAction>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    /// Each part reversed; the shorter ones wait for the longest before they start, so that the whole plays back.
    Ref<FiniteTimeAction> reverse() const override;

private:
    explicit Spawn(std::vector<Ref<FiniteTimeAction>> actions);

    std::vector<Ref<FiniteTimeAction>> m_actions;
    std::vector<bool> m_finished;
};

}  // namespace eng
