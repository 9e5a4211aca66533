#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace eng {

/// Wraps an action and plays it along an easing curve; it starts and ends where the inner action does.
class Ease : public ActionInterval {
public:
    /// Null for a null action. A parameter of 0 or less takes the curve's default.
    static Ref<Ease> create(Easing curve, Ref<FiniteTimeAction> action, float parameter = 0);

    static Ref<Ease> in(Ref<FiniteTimeAction> a, float rate) { return create(Easing::In, std::move(a), rate); }
    static Ref<Ease> out(Ref<FiniteTimeAction> a, float rate) { return create(Easing::Out, std::move(a), rate); }
    static Ref<Ease> inOut(Ref<FiniteTimeAction> a, float rate) { return create(Easing::InOut, std::move(a), rate); }
    static Ref<Ease> sineIn(Ref<FiniteTimeAction> a) { return create(Easing::SineIn, std::move(a)); }
    static Ref<Ease> sineOut(Ref<FiniteTimeAction> a) { return create(Easing::SineOut, std::move(a)); }
    static Ref<Ease> sineInOut(Ref<FiniteTimeAction> a) { return create(Easing::SineInOut, std::move(a)); }
    static Ref<Ease> exponentialIn(Ref<FiniteTimeAction> a) { return create(Easing::ExponentialIn, std::move(a)); }
    static Ref<Ease> exponentialOut(Ref<FiniteTimeAction> a) { return create(Easing::ExponentialOut, std::move(a)); }
    static Ref<Ease> exponentialInOut(Ref<FiniteTimeAction> a) {
        return create(Easing::ExponentialInOut, std::move(a));
    }
    static Ref<Ease> backIn(Ref<FiniteTimeAction> a) { return create(Easing::BackIn, std::move(a)); }
    static Ref<Ease> backOut(Ref<FiniteTimeAction> a) { return create(Easing::BackOut, std::move(a)); }
    static Ref<Ease> backInOut(Ref<FiniteTimeAction> a) { return create(Easing::BackInOut, std::move(a)); }
    static Ref<Ease> bounceIn(Ref<FiniteTimeAction> a) { return create(Easing::BounceIn, std::move(a)); }
    static Ref<Ease> bounceOut(Ref<FiniteTimeAction> a) { return create(Easing::BounceOut, std::move(a)); }
    static Ref<Ease> bounceInOut(Ref<FiniteTimeAction> a) { return create(Easing::BounceInOut, std::move(a)); }
    static Ref<Ease> elasticIn(Ref<FiniteTimeAction> a, float period = 0.3f) {
        return create(Easing::ElasticIn, std::move(a), period);
    }
    static Ref<Ease> elasticOut(Ref<FiniteTimeAction> a, float period = 0.3f) {
        return create(Easing::ElasticOut, std::move(a), period);
    }
    static Ref<Ease> elasticInOut(Ref<FiniteTimeAction> a, float period = 0.3f) {
        return create(Easing::ElasticInOut, std::move(a), period);
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    /// The inner action reversed, on the mirrored curve; null when the inner action has no reverse.
    Ref<FiniteTimeAction> reverse() const override;

    Easing curve() const { return m_curve; }
    float parameter() const { return m_parameter; }
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    Ease(Easing curve, Ref<FiniteTimeAction> action, float parameter);
    Easing m_curve;
    Ref<FiniteTimeAction> m_inner;
    float m_parameter;
};

}  // namespace eng
