/*
 * Reads timelines and keyframes from a scene file into an AnimationManager and checks them on the
 * way. The work has three stages that must run in this order: readTimelines() makes the timelines,
 * readNodeAnimations() adds one node's tracks to timelines it finds by name, and
 * resolveTimelineCallbacks() connects the callback keyframes to the owners. The first two stop at
 * the first error, which they leave in the SceneBuild for their caller to check.
 */
#include "engine/scenefile/TimelineParser.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scenefile/Property.h"

namespace eng {

namespace {
constexpr std::pair<std::string_view, TrackProperty> kProperties[] = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale}, {"rotation", TrackProperty::Rotation},
    {"opacity", TrackProperty::Opacity},   {"color", TrackProperty::Color}, {"visible", TrackProperty::Visible},
};

// Gives a number from 0 to 3600, or nothing. A missing key arrives as a null value, which is not
// numeric, so callers need no separate test for it. It also reads "rate" and "period", which thus
// share the upper limit.
std::optional<float> seconds(const Json::Value& v) {
    if (!v.isNumeric()) return std::nullopt;
    const double d = v.asDouble();
    if (!std::isfinite(d) || d < 0 || d > 3600) return std::nullopt;
    return static_cast<float>(d);
}

/// Fails on the first key of `object` that is not in `allowed`.
bool onlyKeys(const Json::Value& object, std::initializer_list<std::string_view> allowed, SceneBuild& build) {
    // An unknown key fails the reading, so that a misspelt one does not pass as an option left
    // out.
    for (const auto& key : object.getMemberNames()) {
        bool known = false;
        for (auto a : allowed)
            known = known || a == key;
        if (!known) {
            build.fail(fmt::format("unknown key \"{}\"", key));
            return false;
        }
    }
    return true;
}

// Packs a value in the layout that writeTrackValue() unpacks: x and y for position and scale, one
// float for rotation and opacity, three for colour, 1 or 0 for visible. Nothing comes back when
// the Property yields no value.
std::optional<TrackValue> readValue(TrackProperty property, const Property& p) {
    switch (property) {
        case TrackProperty::Position:
            if (auto v = p.position()) return TrackValue{v->x, v->y, 0};
            break;
        case TrackProperty::Scale:
            if (auto v = p.scale()) return TrackValue{v->x, v->y, 0};
            break;
        case TrackProperty::Rotation:
            if (auto v = p.number()) return TrackValue{*v, 0, 0};
            break;
        case TrackProperty::Opacity:
            if (auto v = p.opacity()) return TrackValue{static_cast<float>(*v), 0, 0};
            break;
        case TrackProperty::Color:
            if (auto c = p.color())
                return TrackValue{static_cast<float>(c->r), static_cast<float>(c->g), static_cast<float>(c->b)};
            break;
        case TrackProperty::Visible:
            if (auto v = p.flag()) return TrackValue{*v ? 1.0f : 0.0f, 0, 0};
            break;
    }
    return std::nullopt;
}

bool readKeyframe(const Json::Value& entry, TrackProperty property, std::string_view propertyName, Node* parent,
                  float length, SceneBuild& build, Keyframe& out) {
    if (!entry.isObject()) {
        build.fail("a keyframe must be an object");
        return false;
    }
    if (!onlyKeys(entry, {"time", "value", "easing", "rate", "period"}, build)) return false;
    auto time = seconds(entry["time"]);
    // A time may exceed the length by a rounding error, and is then cut back to it below: with a
    // length of 0.3333, a time of 0.33335 passes and becomes 0.3333.
    if (!time || *time > length + 1e-4f) {
        build.fail(fmt::format("a keyframe wants a \"time\" from 0 to the timeline's length ({} s)", length));
        return false;
    }
    out.time = std::min(*time, length);
    if (!entry.isMember("value")) {
        build.fail("a keyframe wants a \"value\"");
        return false;
    }
    // The parent goes along because a position can be given relative to its size.
    auto value = readValue(property, Property(propertyName, entry["value"], parent, build));
    if (!value) return false;
    out.value = *value;
    if (entry.isMember("easing")) {
        const Json::Value& easing = entry["easing"];
        if (!easing.isString() || !KeyEase::fromName(easing.asString(), out.ease.kind)) {
            build.fail("unknown \"easing\"; see the list of easings");
            return false;
        }
    }
    // Both keys fill the same parameter, whose meaning depends on the kind of easing; should a
    // keyframe have both, "period" is read last and stays.
    for (const char* key : {"rate", "period"}) {
        if (!entry.isMember(key)) continue;
        auto v = seconds(entry[key]);
        if (!v || *v <= 0) {
            build.fail(fmt::format("\"{}\" wants a number above 0", key));
            return false;
        }
        out.ease.parameter = *v;
    }
    return true;
}
}  // namespace

void readTimelines(const Json::Value& list, SceneBuild& build, AnimationManager& manager) {
    if (!list.isArray()) return build.fail("\"timelines\" wants a list");
    std::string autoPlay;
    for (Json::ArrayIndex i = 0; i < list.size() && !build.failed(); ++i) {
        // The tree is shared with the cache. Looking keys up through const references leaves it
        // unchanged, and a missing key reads as null.
        const Json::Value& entry = list[i];
        build.enter(fmt::format("timelines[{}]", i));
        Timeline timeline;
        if (!entry.isObject()) {
            build.fail("a timeline must be an object");
        } else if (onlyKeys(entry, {"name", "length", "autoPlay", "callbacks"}, build)) {
            const Json::Value& name = entry["name"];
            // The optional is tested below, not the number, so a length of 0 is accepted.
            auto length = seconds(entry["length"]);
            const Json::Value& play = entry["autoPlay"];
            const Json::Value& callbacks = entry["callbacks"];
            // The types are checked before the values are used, as jsoncpp throws when, for
            // instance, a text is asked for a bool.
            if (!name.isString() || name.asString().empty()) {
                build.fail("a timeline wants a \"name\"");
            } else if (manager.hasSequence(name.asString())) {
                build.fail(fmt::format("a second timeline named \"{}\"", name.asString()));
            } else if (!length) {
                build.fail("a timeline wants a \"length\" in seconds, from 0 to 3600");
            } else if (!play.isNull() && !play.isBool()) {
                build.fail("\"autoPlay\" wants true or false");
            } else if (play.asBool() && !autoPlay.empty()) {
                build.fail(fmt::format("a second timeline to play on load (the first is \"{}\")", autoPlay));
            } else if (!callbacks.isNull() && !callbacks.isArray()) {
                build.fail("\"callbacks\" wants a list");
            } else {
                timeline.name = name.asString();
                timeline.length = *length;
                if (play.asBool()) autoPlay = timeline.name;
                // A null value has size 0, so a timeline without "callbacks" skips the loop.
                for (Json::ArrayIndex k = 0; k < callbacks.size() && !build.failed(); ++k) {
                    const Json::Value& key = callbacks[k];
                    auto time = key.isObject() ? seconds(key["time"]) : std::nullopt;
                    const bool named = key.isObject() && key["selector"].isString();
                    // onlyKeys() stands last because it may only list the keys of an object, which
                    // the tests before it have made certain. When it fails, its own message is the
                    // first and therefore the one kept.
                    if (!time || *time > timeline.length + 1e-4f || !named ||
                        !onlyKeys(key, {"time", "selector"}, build)) {
                        build.fail(
                            fmt::format("callbacks[{}] wants a \"time\" within the length and a \"selector\"", k));
                        break;
                    }
                    const float t = std::min(*time, timeline.length);
                    // Equal times are allowed: 1, 1, 2 passes, while 2, 1 fails.
                    if (!timeline.callbacks.empty() && timeline.callbacks.back().time > t) {
                        build.fail(fmt::format("callbacks[{}] comes before the one above it", k));
                        break;
                    }
                    // The handler stays empty until resolveTimelineCallbacks() fills it.
                    timeline.callbacks.push_back({t, key["selector"].asString(), {}});
                }
            }
        }
        // Added before the next round, so that hasSequence() can find a repeated name.
        if (!build.failed()) manager.addTimeline(std::move(timeline));
        build.leave();
    }
    // The name is empty when no timeline asked to play, and the reader then starts none.
    if (!build.failed()) manager.setAutoPlaySequenceName(autoPlay);
}

void readNodeAnimations(const Json::Value& animations, Node* node, Node* parent, SceneBuild& build,
                        AnimationManager& manager) {
    if (!animations.isObject()) return build.fail("\"animations\" wants an object of timeline names");
    for (const auto& timelineName : animations.getMemberNames()) {
        Timeline* timeline = manager.findTimeline(timelineName);
        if (!timeline) return build.fail(fmt::format("animations of an unknown timeline \"{}\"", timelineName));
        const Json::Value& tracks = animations[timelineName];
        if (!tracks.isObject())
            return build.fail(fmt::format("animations \"{}\" want an object of properties", timelineName));
        for (const auto& propertyName : tracks.getMemberNames()) {
            const TrackProperty* property = nullptr;
            for (const auto& [n, p] : kProperties)
                if (n == propertyName) property = &p;
            if (!property) return build.fail(fmt::format("\"{}\" cannot be animated", propertyName));
            if (!nodeTakes(node, *property)) return build.fail(fmt::format("this node has no {}", propertyName));
            const Json::Value& keys = tracks[propertyName];
            // An empty list is refused, so a track made here has at least one keyframe; with just
            // one, valueAt() gives its value at all times.
            if (!keys.isArray() || keys.empty())
                return build.fail(
                    fmt::format("animations \"{}\" of {} want a list of keyframes", timelineName, propertyName));
            // The reference is weak, so a timeline does not keep its nodes alive.
            Track track{Weak<Node>(node), *property, {}};
            for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
                build.enter(fmt::format("animations \"{}\" {}[{}]", timelineName, propertyName, i));
                Keyframe key;
                const bool ok = readKeyframe(keys[i], *property, propertyName, parent, timeline->length, build, key);
                // valueAt() searches by halving and needs the keyframes sorted by time. Equal
                // times pass and make a jump.
                if (ok && !track.keyframes.empty() && track.keyframes.back().time > key.time)
                    build.fail("a keyframe comes before the one above it");
                // Left before the return below, or the caller's own leave() would take off the
                // wrong segment.
                build.leave();
                if (build.failed()) return;
                track.keyframes.push_back(key);
            }
            // Only a list read to its end gets here; a broken one adds neither a base value nor a
            // track.
            manager.addBaseValue(node, *property);
            timeline->tracks.push_back(std::move(track));
        }
    }
}

// Runs once the tree is built, when the file's root can serve as an owner too. A selector that no
// owner has is reported and leaves its handler empty, but does not undo the reading.
void resolveTimelineCallbacks(SceneBuild& build, AnimationManager& manager) {
    for (const auto& name : manager.getSequenceNames()) {
        Timeline* timeline = manager.findTimeline(name);
        for (auto& key : timeline->callbacks)
            key.callback = build.resolveTimelineCallback(key.selector);
    }
}

}  // namespace eng
