#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Hides the node.
class Hide : public ActionInstant {
public:
    static Ref<Hide> create() { return Ref<Hide>{new Hide}; }
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override { return create(); }
    Ref<FiniteTimeAction> reverse() const override;

private:
    Hide() = default;
};

}  // namespace eng
