#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float curve(Easing kind, float t, float p) {
    switch (kind) {
        case Easing::In:
            return std::pow(t, p);
        case Easing::Out:
            return std::pow(t, 1 / p);
        case Easing::InOut:
            t *= 2;
            return t < 1 ? 0.5f * std::pow(t, p) : 1 - 0.5f * std::pow(2 - t, p);
        case Easing::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Easing::SineOut:
            return std::sin(t * kPi / 2);
        case Easing::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Easing::ExponentialIn:
            return std::pow(2.0f, 10 * (t - 1));
        case Easing::ExponentialOut:
            return 1 - std::pow(2.0f, -10 * t);
        case Easing::ExponentialInOut:
            t *= 2;
            return t < 1 ? 0.5f * std::pow(2.0f, 10 * (t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
        case Easing::BackIn:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Easing::BackOut:
            t -= 1;
            return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
        case Easing::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            t *= 2;
            if (t < 1) return t * t * ((s + 1) * t - s) / 2;
            t -= 2;
            return t * t * ((s + 1) * t + s) / 2 + 1;
        }
        case Easing::BounceIn:
            return 1 - bounceOut(1 - t);
        case Easing::BounceOut:
            return bounceOut(t);
        case Easing::BounceInOut:
            return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : bounceOut(2 * t - 1) / 2 + 0.5f;
        case Easing::ElasticIn:
            return elasticIn(t, p);
        case Easing::ElasticOut:
            return elasticOut(t, p);
        case Easing::ElasticInOut:
            t *= 2;
            return t < 1 ? elasticIn(t, p) / 2 : elasticOut(t - 1, p) / 2 + 0.5f;
    }
    return t;
}
}  // namespace

float ease(Easing kind, float t, float parameter) {
    if (!(t > 0)) return 0;  // NaN too
    if (t >= 1) return 1;
    const bool elastic = kind == Easing::ElasticIn || kind == Easing::ElasticOut || kind == Easing::ElasticInOut;
    if (elastic && !(parameter > 0)) parameter = defaultParameter(kind);
    if ((kind == Easing::In || kind == Easing::Out || kind == Easing::InOut) && !(parameter > 0)) return t;
    return curve(kind, t, parameter);
}

Easing reversed(Easing kind) {
    switch (kind) {
        case Easing::In:
            return Easing::Out;
        case Easing::Out:
            return Easing::In;
        case Easing::SineIn:
            return Easing::SineOut;
        case Easing::SineOut:
            return Easing::SineIn;
        case Easing::ExponentialIn:
            return Easing::ExponentialOut;
        case Easing::ExponentialOut:
            return Easing::ExponentialIn;
        case Easing::BackIn:
            return Easing::BackOut;
        case Easing::BackOut:
            return Easing::BackIn;
        case Easing::BounceIn:
            return Easing::BounceOut;
        case Easing::BounceOut:
            return Easing::BounceIn;
        case Easing::ElasticIn:
            return Easing::ElasticOut;
        case Easing::ElasticOut:
            return Easing::ElasticIn;
        default:
            return kind;
    }
}

float defaultParameter(Easing kind) {
    switch (kind) {
        case Easing::In:
        case Easing::Out:
        case Easing::InOut:
            return 2;
        case Easing::ElasticIn:
        case Easing::ElasticOut:
            return 0.3f;
        case Easing::ElasticInOut:
            return 0.45f;
        default:
            return 0;
    }
}

}  // namespace eng
