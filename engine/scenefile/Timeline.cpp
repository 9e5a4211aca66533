#include "engine/scenefile/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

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

float elasticOut(float t, float period) {
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * kPi * 2 / period) + 1;
}

float backIn(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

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
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rate = parameter > 0 ? parameter : 2;
    const float period = parameter > 0 ? parameter : 0.3f;
    switch (kind) {
        case KeyEasing::Linear:
            return t;
        case KeyEasing::Instant:
            return 0;
        case KeyEasing::In:
            return std::pow(t, rate);
        case KeyEasing::Out:
            return 1 - std::pow(1 - t, rate);
        case KeyEasing::InOut:
            return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 * (1 - t), rate) / 2;
        case KeyEasing::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case KeyEasing::SineOut:
            return std::sin(t * kPi / 2);
        case KeyEasing::SineInOut:
            return -(std::cos(kPi * t) - 1) / 2;
        case KeyEasing::BackIn:
            return backIn(t);
        case KeyEasing::BackOut:
            return 1 - backIn(1 - t);
        case KeyEasing::BackInOut:
            return t < 0.5f ? backIn(2 * t) / 2 : 1 - backIn(2 * (1 - t)) / 2;
        case KeyEasing::BounceIn:
            return 1 - bounceOut(1 - t);
        case KeyEasing::BounceOut:
            return bounceOut(t);
        case KeyEasing::BounceInOut:
            return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
        case KeyEasing::ElasticIn:
            return 1 - elasticOut(1 - t, period);
        case KeyEasing::ElasticOut:
            return elasticOut(t, period);
        case KeyEasing::ElasticInOut:
            return t < 0.5f ? (1 - elasticOut(1 - 2 * t, period)) / 2 : (1 + elasticOut(2 * t - 1, period)) / 2;
    }
    return t;
}

TrackValue Track::valueAt(float time) const {
    if (keyframes.empty()) return {};
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == TrackProperty::Visible || b.time <= a.time) return a.value;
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
