#pragma once
// A particle emitter: a node that emits and moves particles in fixed steps of 1/60 s, so that a run does not depend
// on the frame rate, and draws each as a quad of its picture (plain colour without one). Particles live in the
// emitter's own space and move with it.

#include <string_view>
#include <vector>

#include "engine/render/ParticleConfig.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class ParticleSystem : public Node {
public:
    static constexpr float kStep = 1.0f / 60;

    /// From a property-list file found along the search paths; its picture is looked up beside it first. Null when
    /// the file is missing or is no property list (both are logged).
    static Ref<ParticleSystem> create(std::string_view plistFile);
    static Ref<ParticleSystem> create(const ParticleConfig& config);
    bool initWithConfig(const ParticleConfig& config);

    const ParticleConfig& getConfig() const { return m_config; }
    Texture* getTexture() const { return m_texture.get(); }
    void setTexture(Texture* texture) { m_texture = Ref<Texture>(texture); }

    /// Removes the emitter from its parent once it has stopped emitting and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    /// Whether it still emits.
    bool isActive() const { return m_active; }
    size_t getParticleCount() const { return m_particles.size(); }
    /// Stops emitting; the particles alive live out their lives.
    void stopSystem();
    /// Starts afresh: no particles, emitting from now.
    void resetSystem();

    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 position, velocity;
        ParticleColor color, colorDelta;  // per second
        float size = 0, sizeDelta = 0;    // per second
        float timeToLive = 0;
    };
    void advance(float dt);
    void emit();

    ParticleConfig m_config;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    float m_pending = 0;  // time not yet stepped
    bool m_active = true;
    bool m_autoRemove = false;
};

}  // namespace eng
