/*
 * Turns an XML property list into a ParticleConfig. The root dictionary is first flattened into a
 * map of typed values; a Reader then copies the entries it finds over the struct's defaults, so an
 * absent or unusable entry changes nothing. Range checks come last, in sanitize(), which code that
 * fills in a config by hand can call as well.
 */
#include "engine/render/ParticleConfig.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace eng {

namespace {

// One entry of the plist's root dictionary: a number, a flag or a text.
struct Value {
    // Empty for a string, and for a number element whose text does not parse; Reader then keeps
    // the default.
    std::optional<double> number;
    std::string text;
};

// Takes the leading number and ignores what follows, so "12px" gives 12. Text with no number at
// its start, and infinities or NaN, give none.
std::optional<double> parseNumber(const char* text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Pairs each key with the element right after it. Only direct children of the dictionary are
// visited, so keys inside a nested dictionary are not picked up.
std::unordered_map<std::string, Value> readDictionary(const tinyxml2::XMLElement* dict) {
    std::unordered_map<std::string, Value> entries;
    for (const auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const auto* value = key->NextSiblingElement();
        // A key followed by another key has no value of its own; skipping it keeps the next pair
        // intact.
        if (!value || !key->GetText() || std::string_view(value->Name()) == "key") continue;
        const std::string_view type = value->Name();
        Value v;
        if (type == "real" || type == "integer")
            v.number = parseNumber(value->GetText());
        else if (type == "true")
            v.number = 1;
        else if (type == "false")
            v.number = 0;
        else if (type == "string")
            v.text = value->GetText() ? value->GetText() : "";
        else
            continue;
        // The last of several equal keys wins.
        entries[key->GetText()] = std::move(v);
    }
    return entries;
}

// Lookups that write to `out` only on success. The caller must therefore set `out` to its default
// beforehand.
class Reader {
public:
    explicit Reader(std::unordered_map<std::string, Value> entries) : m_entries(std::move(entries)) {}
    void number(const char* key, float& out) const {
        auto it = m_entries.find(key);
        if (it != m_entries.end() && it->second.number) out = static_cast<float>(*it->second.number);
    }
    // Each channel is looked up by itself: with the prefix "startColor", a file that has only
    // "startColorRed" changes red and leaves the other three.
    void color(const char* prefix, ParticleColor& out) const {
        const std::string p = prefix;
        number((p + "Red").c_str(), out.r);
        number((p + "Green").c_str(), out.g);
        number((p + "Blue").c_str(), out.b);
        number((p + "Alpha").c_str(), out.a);
    }
    void text(const char* key, std::string& out) const {
        auto it = m_entries.find(key);
        if (it != m_entries.end() && !it->second.text.empty()) out = it->second.text;
    }
    // True even for an entry whose number did not parse.
    bool has(const char* key) const { return m_entries.count(key) != 0; }

private:
    std::unordered_map<std::string, Value> m_entries;
};

float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
float notNegative(float value) { return std::max(0.0f, finiteOr(value, 0)); }
// The finite check comes before the clamp because std::clamp hands NaN back unchanged.
void clampColor(ParticleColor& c) {
    for (float* channel : {&c.r, &c.g, &c.b, &c.a})
        *channel = std::clamp(finiteOr(*channel, 0), 0.0f, 1.0f);
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromPlist(std::string_view xml) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const auto* plist = doc.FirstChildElement("plist");
    const auto* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) return std::nullopt;
    const Reader in(readDictionary(dict));

    ParticleConfig c;
    float maxParticles = static_cast<float>(c.maxParticles);
    in.number("maxParticles", maxParticles);
    // Clamped while still a float, since converting a float outside int's range is undefined.
    // 1000000 becomes 5000, and 12.7 becomes 12.
    c.maxParticles = static_cast<int>(std::clamp(finiteOr(maxParticles, 0), 0.0f, float(kMostParticles)));
    in.number("duration", c.duration);
    in.number("particleLifespan", c.life);
    in.number("particleLifespanVariance", c.lifeVariance);
    in.number("angle", c.angle);
    in.number("angleVariance", c.angleVariance);
    in.number("speed", c.speed);
    in.number("speedVariance", c.speedVariance);
    in.number("gravityx", c.gravity.x);
    in.number("gravityy", c.gravity.y);
    in.number("sourcePositionx", c.sourcePosition.x);
    in.number("sourcePositiony", c.sourcePosition.y);
    in.number("sourcePositionVariancex", c.sourcePositionVariance.x);
    in.number("sourcePositionVariancey", c.sourcePositionVariance.y);
    in.color("startColor", c.startColor);
    in.color("startColorVariance", c.startColorVariance);
    in.color("finishColor", c.endColor);
    in.color("finishColorVariance", c.endColorVariance);
    in.number("startParticleSize", c.startSize);
    in.number("startParticleSizeVariance", c.startSizeVariance);
    in.number("finishParticleSize", c.endSize);
    in.number("finishParticleSizeVariance", c.endSizeVariance);
    in.number("emissionRate", c.emissionRate);
    in.text("textureFileName", c.textureFileName);
    // Additive blending: the explicit flag, or a destination factor of one (GL_ONE) in the blend pair.
    float additive = 0, destination = 0;
    in.number("blendAdditive", additive);
    in.number("blendFuncDestination", destination);
    // Either source is enough: a blendAdditive of 0 does not cancel a destination factor of 1.
    c.blendAdditive = additive != 0 || (in.has("blendFuncDestination") && destination == 1);
    c.sanitize();
    return c;
}

// Running it twice changes nothing more. Speed, angle and position variances may stay negative,
// because they are multiplied by a random factor of either sign.
void ParticleConfig::sanitize() {
    maxParticles = std::clamp(maxParticles, 0, kMostParticles);
    // A duration that is not finite becomes endless emission.
    duration = finiteOr(duration, -1);
    life = notNegative(life);
    lifeVariance = notNegative(lifeVariance);
    angle = finiteOr(angle, 90);
    angleVariance = finiteOr(angleVariance, 0);
    speed = finiteOr(speed, 0);
    speedVariance = finiteOr(speedVariance, 0);
    gravity = {finiteOr(gravity.x, 0), finiteOr(gravity.y, 0)};
    sourcePosition = {finiteOr(sourcePosition.x, 0), finiteOr(sourcePosition.y, 0)};
    sourcePositionVariance = {finiteOr(sourcePositionVariance.x, 0), finiteOr(sourcePositionVariance.y, 0)};
    for (ParticleColor* color : {&startColor, &startColorVariance, &endColor, &endColorVariance})
        clampColor(*color);
    startSize = notNegative(startSize);
    startSizeVariance = notNegative(startSizeVariance);
    // Not clamped at 0 like the other sizes, because a negative value carries the meaning "keep
    // the start size".
    endSize = finiteOr(endSize, -1);
    endSizeVariance = notNegative(endSizeVariance);
    // Falling back to 0 selects the derived rate in effectiveEmissionRate().
    emissionRate = finiteOr(emissionRate, 0);
}

// 100 particles with a life of 2 s give 50 a second, so that births balance deaths when the
// emitter is full. Without a life the rate is 0, which also avoids dividing by zero. Variance in
// life is not taken into account.
float ParticleConfig::effectiveEmissionRate() const {
    if (emissionRate > 0) return emissionRate;
    return life > 0 ? static_cast<float>(maxParticles) / life : 0;
}

}  // namespace eng
