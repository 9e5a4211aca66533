#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

/// Opacity from fully opaque to fully clear.
class FadeOut : public FadeTo {
public:
    static Ref<FadeOut> create(float duration);
    void startWithTarget(Node* target) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace eng
