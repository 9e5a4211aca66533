#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Shows the node if hidden, hides it if shown; its own reverse.
class ToggleVisibility : public ActionInstant {
public:
    static Ref<ToggleVisibility> create() { return Ref<ToggleVisibility>{new ToggleVisibility}; }
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override { return create(); }
    Ref<FiniteTimeAction> reverse() const override { return create(); }

private:
    ToggleVisibility() = default;
};

}  // namespace eng
