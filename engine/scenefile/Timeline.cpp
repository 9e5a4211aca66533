/*
 * Computes an animated property's value at a given time and carries it between a node and the
 * three floats that a keyframe holds. Track::valueAt() finds the two keyframes around the time,
 * lets the earlier one's KeyEase bend the fraction between them and mixes the floats.
 * readTrackValue() and writeTrackValue() must agree on what each float means for a property.
 */
#include "engine/scenefile/Timeline.h"

#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

// An easing that overshoots can carry a value out of the byte's range, so it is clamped after
// rounding: 127.6 gives 128, 263.2 gives 255 and -4 gives 0.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

constexpr std::pair<std::string_view, KeyEasing> kNames[] = {
    {"linear", KeyEasing::Linear},
    {"instant", KeyEasing::Instant},
    {"in", KeyEasing::In},
    {"out", KeyEasing::Out},
    {"inOut", KeyEasing::InOut},
    {"sineIn", KeyEasing::SineIn},
    {"sineOut", KeyEasing::SineOut},
    {"sineInOut", KeyEasing::SineInOut},
    {"backIn", KeyEasing::BackIn},
    {"backOut", KeyEasing::BackOut},
    {"backInOut", KeyEasing::BackInOut},
    {"bounceIn", KeyEasing::BounceIn},
    {"bounceOut", KeyEasing::BounceOut},
    {"bounceInOut", KeyEasing::BounceInOut},
    {"elasticIn", KeyEasing::ElasticIn},
    {"elasticOut", KeyEasing::ElasticOut},
    {"elasticInOut", KeyEasing::ElasticInOut},
};
}  // namespace

// The spelling must match exactly; for an unknown name, out keeps its value.
bool KeyEase::fromName(std::string_view name, KeyEasing& out) {
    for (const auto& [n, e] : kNames) {
        if (n == name) {
            out = e;
            return true;
        }
    }
    return false;
}

float KeyEase::apply(float t) const {
    // The ends are answered without the curve, so they are exact for each kind; this is also how
    // Instant comes to 1 at the end of its stretch.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (kind) {
        case KeyEasing::Linear:
            return t;
        case KeyEasing::Instant:
            return 0;
        case KeyEasing::In:
            return ease(Easing::In, t, parameter > 0 ? parameter : 2);
        case KeyEasing::Out:
            // The rate's mirror image: out is in played backwards.
            return 1 - ease(Easing::In, 1 - t, parameter > 0 ? parameter : 2);
        case KeyEasing::InOut:
            return ease(Easing::InOut, t, parameter > 0 ? parameter : 2);
        case KeyEasing::SineIn:
            return ease(Easing::SineIn, t, 0);
        case KeyEasing::SineOut:
            return ease(Easing::SineOut, t, 0);
        case KeyEasing::SineInOut:
            return ease(Easing::SineInOut, t, 0);
        case KeyEasing::BackIn:
            return ease(Easing::BackIn, t, 0);
        case KeyEasing::BackOut:
            return ease(Easing::BackOut, t, 0);
        case KeyEasing::BackInOut:
            // Each half is a whole back curve, squeezed.
            return t < 0.5f ? ease(Easing::BackIn, 2 * t, 0) / 2 : 1 - ease(Easing::BackIn, 2 * (1 - t), 0) / 2;
        case KeyEasing::BounceIn:
            return ease(Easing::BounceIn, t, 0);
        case KeyEasing::BounceOut:
            return ease(Easing::BounceOut, t, 0);
        case KeyEasing::BounceInOut:
            return ease(Easing::BounceInOut, t, 0);
        case KeyEasing::ElasticIn:
            // All three elastic kinds are made from the out curve: in is its mirror image, and
            // inOut joins both at half size. For inOut, t = 0.25 and t = 0.75 both ask the curve
            // at 0.5, so the halves mirror each other around the middle.
            return 1 - ease(Easing::ElasticOut, 1 - t, parameter);
        case KeyEasing::ElasticOut:
            return ease(Easing::ElasticOut, t, parameter);
        case KeyEasing::ElasticInOut:
            return t < 0.5f ? (1 - ease(Easing::ElasticOut, 1 - 2 * t, parameter)) / 2
                            : (1 + ease(Easing::ElasticOut, 2 * t - 1, parameter)) / 2;
    }
    return t;
}

TrackValue Track::valueAt(float time) const {
    if (keyframes.empty()) return {};
    // After these two returns the time lies strictly between the first and the last keyframe, so
    // the search below finds a keyframe that has another before it.
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    // Finds the first keyframe later than the time. With keyframes at 0, 1, 1 and 2 s, time 1
    // finds the one at 2 s, and the second of the two at 1 s becomes the start of the stretch.
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // Visibility has no values in between, so it holds until the next keyframe.
    if (property == TrackProperty::Visible || b.time <= a.time) return a.value;
    // The stretch is eased by the keyframe it starts from. From 10 at 1 s to 30 at 3 s, time 1.5
    // gives the fraction 0.25 and, when linear, the value 15.
    const float f = a.ease.apply((time - a.time) / (b.time - a.time));
    TrackValue out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

bool nodeTakes(Node* node, TrackProperty property) {
    if (property == TrackProperty::Opacity || property == TrackProperty::Color)
        return dynamic_cast<Tintable*>(node) != nullptr;
    return node != nullptr;
}

// Floats that a property does not use are 0, and a node that is not Tintable reads as zeros for
// opacity and colour. The other properties use the node unchecked, so it must not be null.
TrackValue readTrackValue(Node* node, TrackProperty property) {
    switch (property) {
        case TrackProperty::Position:
            return {node->getPositionX(), node->getPositionY(), 0};
        case TrackProperty::Scale:
            return {node->getScaleX(), node->getScaleY(), 0};
        case TrackProperty::Rotation:
            return {node->getRotation(), 0, 0};
        case TrackProperty::Visible:
            return {node->isVisible() ? 1.0f : 0.0f, 0, 0};
        case TrackProperty::Opacity:
            if (auto* tint = dynamic_cast<Tintable*>(node)) return {static_cast<float>(tint->getOpacity()), 0, 0};
            break;
        case TrackProperty::Color:
            if (auto* tint = dynamic_cast<Tintable*>(node)) {
                const Color3B c = tint->getColor();
                return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
            }
            break;
    }
    return {};
}

void writeTrackValue(Node* node, TrackProperty property, const TrackValue& v) {
    switch (property) {
        case TrackProperty::Position:
            return node->setPosition(v[0], v[1]);
        case TrackProperty::Scale:
            node->setScaleX(v[0]);
            return node->setScaleY(v[1]);
        case TrackProperty::Rotation:
            return node->setRotation(v[0]);
        case TrackProperty::Visible:
            // Turns the float back into a flag; visible is stored as 1 and hidden as 0.
            return node->setVisible(v[0] >= 0.5f);
        case TrackProperty::Opacity:
            if (auto* tint = dynamic_cast<Tintable*>(node)) tint->setOpacity(toByte(v[0]));
            return;
        case TrackProperty::Color:
            if (auto* tint = dynamic_cast<Tintable*>(node)) tint->setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
            return;
    }
}

}  // namespace eng
