#pragma once
// What a particle emitter does: read from a property-list file (the usual emitter keys) or filled in by code.
// Colours are 0 to 1 per channel; angles are degrees anticlockwise from the x axis (90 is straight up); distances are
// points and times seconds.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace eng {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const ParticleColor&) const = default;
};

struct ParticleConfig {
    /// More than this many particles are never alive at once, whatever a file asks.
    static constexpr int kMostParticles = 5000;

    int maxParticles = 100;
    float duration = -1;  // of the emission; below 0, for ever
    float life = 1, lifeVariance = 0;
    float angle = 90, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    Vec2 sourcePosition;  // where the emitter stands, in its parent's space
    Vec2 sourcePositionVariance;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor, endColorVariance{0, 0, 0, 0};
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  // an end size below 0 keeps the start size
    std::string textureFileName;
    bool blendAdditive = false;
    float emissionRate = 0;  // particles a second; 0 or less: as many as keep the emitter full

    /// Reads an XML property list. None when the text is no property list with a dictionary at its root; keys that are
    /// missing, mistyped or out of range keep their defaults or are brought into range.
    static std::optional<ParticleConfig> fromPlist(std::string_view xml);
    /// The emission rate in force: the set one, or max particles over life.
    float effectiveEmissionRate() const;
    /// Brings every field into its range: counts within [0, kMostParticles], lives and sizes not negative, colours
    /// within [0, 1], and no infinities or NaN.
    void sanitize();
};

}  // namespace eng
