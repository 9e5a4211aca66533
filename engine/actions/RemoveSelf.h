#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Removes the node from its parent, with cleanup: its other actions and timers stop too.
class RemoveSelf : public ActionInstant {
public:
    static Ref<RemoveSelf> create() { return Ref<RemoveSelf>{new RemoveSelf}; }
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override { return create(); }

private:
    RemoveSelf() = default;
};

}  // namespace eng
