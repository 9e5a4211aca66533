/*
 * A stateless instant action: with nothing to copy, clone simply returns a fresh object from
 * create.
 */
#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Makes the node visible.
class Show : public ActionInstant {
public:
    static Ref<Show> create() { return Ref<Show>{new Show}; }
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override { return create(); }
    Ref<FiniteTimeAction> reverse() const override;

private:
    Show() = default;
};

}  // namespace eng
