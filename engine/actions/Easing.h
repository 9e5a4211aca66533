#pragma once
// Easing curves: maps of t in [0, 1] that start at exactly 0 and end at exactly 1. Back and elastic overshoot on
// the way; bounce stays within [0, 1].

namespace eng {

enum class Easing {
    In,  // t to the power of the rate
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,  // the parameter is the period; 0.3 by default
    ElasticOut,
    ElasticInOut,
};

/// `parameter` is the rate for In, Out and InOut, the period for the elastic curves, and unused otherwise.
float ease(Easing curve, float t, float parameter);
/// The same curve played backwards: in becomes out and out in.
Easing reversed(Easing curve);
/// The parameter a curve takes when none is given.
float defaultParameter(Easing curve);

}  // namespace eng
