#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

/// Opacity from fully clear to fully opaque, whatever it was before: a freshly added node fades into view.
class FadeIn : public FadeTo {
public:
    static Ref<FadeIn> create(float duration);
    void startWithTarget(Node* target) override;
    Ref<FiniteTimeAction> clone() const override;
    Ref<FiniteTimeAction> reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace eng
