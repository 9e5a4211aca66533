/*
 * Simulates and draws the particles of one emitter. Creation loads and sanitizes a config, then
 * schedules updates; update() cuts frame time into fixed steps, and advance() runs each one: emit
 * what is due, then age and move what is alive. Everything random about a particle is settled in
 * emit(), which stores rates of change, so later steps only add them up. draw() reads the
 * resulting state without changing it.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace eng {

namespace {
// At most this many steps a frame: after a long stall the emitter skips ahead rather than spinning.
constexpr int kMostStepsPerFrame = 10;

// Maps a unit draw of 0 to 1 onto -1 to 1, so 0.75 gives 0.5; a variance thus reaches equally far
// either side of its base.
float spread() { return static_cast<float>(random().unit() * 2 - 1); }

// Each channel gets its own draw, so a variance shifts the hue as well as the brightness.
ParticleColor varied(const ParticleColor& base, const ParticleColor& variance) {
    auto channel = [](float b, float v) { return std::clamp(b + v * spread(), 0.0f, 1.0f); };
    return {channel(base.r, variance.r), channel(base.g, variance.g), channel(base.b, variance.b),
            channel(base.a, variance.a)};
}

// Clamps because advance() adds colour steps without a bound, and the last one can overshoot
// slightly.
uint8_t byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
}  // namespace

Ref<ParticleSystem> ParticleSystem::create(std::string_view plistFile) {
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathForFilename(plistFile);
    std::optional<std::string> text = path.empty() ? std::nullopt : files.readFile(path);
    if (!text) {
        files.reportMissing("particle file", plistFile);
        return nullptr;
    }
    std::optional<ParticleConfig> config = ParticleConfig::fromPlist(*text);
    if (!config) {
        log("Particles: {} is no property list", plistFile);
        return nullptr;
    }
    if (!config->textureFileName.empty()) {
        // The picture is usually beside the file.
        const std::string beside = path.substr(0, path.find_last_of('/') + 1) + config->textureFileName;
        // "fx/fire.plist" naming "fire.png" tries "fx/fire.png" first; otherwise the name goes to
        // the texture cache as written.
        if (files.isFileExist(beside)) config->textureFileName = beside;
    }
    return create(*config);
}

Ref<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
    Ref<ParticleSystem> system{new ParticleSystem};
    return system->initWithConfig(config) ? system : nullptr;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    m_config = config;
    // Must come before the lines below: a negative maxParticles would turn into a huge size_t in
    // reserve().
    m_config.sanitize();
    setPosition(m_config.sourcePosition);
    m_particles.reserve(static_cast<size_t>(m_config.maxParticles));
    if (!m_config.textureFileName.empty()) m_texture = TextureCache::shared().addImage(m_config.textureFileName);
    scheduleUpdate();
    return true;
}

// Only emission depends on m_active, so advance() goes on moving the particles that are left.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_pending = 0;
    m_particles.clear();
}

void ParticleSystem::update(float dt) {
    m_pending += std::max(dt, 0.0f);
    int steps = 0;
    // A frame of three steps' length makes three steps, rounding aside.
    while (m_pending >= kStep * 0.999f && steps < kMostStepsPerFrame) {
        // With dt 0.05 this runs three times. The slightly shortened threshold can leave m_pending
        // just below zero, which is put right after the loop.
        m_pending -= kStep;
        ++steps;
        advance(kStep);
    }
    // After a stall of 1 s, ten steps run and at most one step's time is kept; the rest is dropped
    // rather than carried into later frames.
    if (steps == kMostStepsPerFrame) m_pending = std::min(m_pending, kStep);
    m_pending = std::max(m_pending, 0.0f);
    // Stays last, so that no member is touched after the emitter has left its parent.
    if (m_autoRemove && !m_active && m_particles.empty()) removeFromParentAndCleanup(true);
}

void ParticleSystem::advance(float dt) {
    if (m_active) {
        const float rate = m_config.effectiveEmissionRate();
        if (rate > 0) {
            // The counter carries fractions between steps: at 150 a second each step adds 2.5, so
            // two particles are emitted, then three. The cap keeps a full emitter from piling up
            // an endless backlog.
            m_emitCounter = std::min(m_emitCounter + rate * dt, static_cast<float>(m_config.maxParticles) + 1);
            while (m_emitCounter >= 1 && m_particles.size() < static_cast<size_t>(m_config.maxParticles)) {
                emit();
                // Spent even if emit() added nothing, so the loop ends when lifetimes come out as
                // zero.
                m_emitCounter -= 1;
            }
        }
        m_elapsed += dt;
        // Checked after emitting, so a duration of 0 still emits during one step.
        if (m_config.duration >= 0 && m_elapsed >= m_config.duration) stopSystem();
    }
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which is cheap but does not keep the order. `i`
            // stays put so that the moved particle is aged in this step too.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        // Velocity changes first and the position uses the new value; swapping the two would alter
        // every path under gravity.
        p.velocity += m_config.gravity * dt;
        p.position += p.velocity * dt;
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        ++i;
    }
}

void ParticleSystem::emit() {
    const ParticleConfig& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * spread());
    // With life 1 and variance 1.5 some draws fall below zero. Those are dropped here, before the
    // division by timeToLive.
    if (p.timeToLive <= 0) return;
    p.position = {c.sourcePositionVariance.x * spread(), c.sourcePositionVariance.y * spread()};
    const float radians = (c.angle + c.angleVariance * spread()) * std::numbers::pi_v<float> / 180;
    const float speed = c.speed + c.speedVariance * spread();
    p.velocity = Vec2{std::cos(radians), std::sin(radians)} * speed;
    p.color = varied(c.startColor, c.startColorVariance);
    const ParticleColor end = varied(c.endColor, c.endColorVariance);
    const float perSecond = 1 / p.timeToLive;
    // Spreads the whole change over this particle's own life: red from 1 to 0 in 2 s is -0.5 a
    // second.
    p.colorDelta = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond, (end.b - p.color.b) * perSecond,
                    (end.a - p.color.a) * perSecond};
    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
    // A negative end size takes this particle's varied start size, so sizeDelta is 0 and
    // endSizeVariance has no effect.
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVariance * spread());
    p.sizeDelta = (endSize - p.size) * perSecond;
    m_particles.push_back(p);
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& toWorld) {
    const BlendMode blend = m_config.blendAdditive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& p : m_particles) {
        const Color4B color{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a)};
        if (color.a == 0 || p.size <= 0) continue;
        const float half = p.size / 2;
        const float left = p.position.x - half, right = p.position.x + half;
        const float bottom = p.position.y - half, top = p.position.y + half;
        // Texture v runs downwards while y runs up, so the bottom corners take v = 1.
        const Vertex quad[4] = {{toWorld.apply(Vec2{left, bottom}), 0, 1, color},
                                {toWorld.apply(Vec2{right, bottom}), 1, 1, color},
                                {toWorld.apply(Vec2{left, top}), 0, 0, color},
                                {toWorld.apply(Vec2{right, top}), 1, 0, color}};
        list.addQuad(m_texture.get(), quad, blend);
    }
}

}  // namespace eng
