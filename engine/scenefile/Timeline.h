#pragma once
// The data of a scene file's timelines: per node and property, keyframes with the easing of the stretch that
// follows each; per timeline, its length and its callback keyframes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/scene/Node.h"

namespace eng {

enum class KeyEasing {
    Linear,
    Instant,  // holds the keyframe's value until the next keyframe
    In,
    Out,
    InOut,  // power curves of the rate
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,  // the parameter is the period
};

struct KeyEase {
    KeyEasing kind = KeyEasing::Linear;
    float parameter = 0;  // rate of In/Out/InOut (default 2), period of the elastic ones (default 0.3)

    /// Maps the fraction of a stretch, 0 to 1, to the fraction of the change; 0 and 1 map to themselves.
    float apply(float t) const;
    /// The easing of a name as the file spells it ("linear", "bounceOut", ...); false when unknown.
    static bool fromName(std::string_view name, KeyEasing& out);
};

enum class TrackProperty { Position, Scale, Rotation, Opacity, Color, Visible };

using TrackValue = std::array<float, 3>;

struct Keyframe {
    float time = 0;  // seconds from the timeline's start
    TrackValue value{};
    KeyEase ease;
};

struct Track {
    Weak<Node> node;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keyframes;  // by time

    /// The value at `time`: the first keyframe's before it, the last one's after it, eased in between.
    TrackValue valueAt(float time) const;
};

struct CallbackKeyframe {
    float time = 0;
    std::string selector;
    Handler<void(Object*)> callback;
};

struct Timeline {
    std::string name;
    float length = 0;  // seconds
    std::vector<Track> tracks;
    std::vector<CallbackKeyframe> callbacks;  // by time
};

/// Reads and writes one animated property of a node; opacity and colour need a Tintable node.
TrackValue readTrackValue(Node* node, TrackProperty property);
void writeTrackValue(Node* node, TrackProperty property, const TrackValue& value);
bool nodeTakes(Node* node, TrackProperty property);

}  // namespace eng
