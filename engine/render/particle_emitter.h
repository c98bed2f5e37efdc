// The life of a particle system's particles: emission at the configured rate, motion under
// gravity and accelerations or around the source, and change of size, colour and spin over
// each particle's lifespan. Drawing and placement in the scene are the node's
// (ParticleSystemQuad); this is the arithmetic, deterministic for a given seed.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "render/particle_config.h"

namespace tide {

struct Particle {
    Vec2 position;  // from the source, in the emitter's space
    Vec2 origin;    // where the emitter was when the particle left it (see update)
    Color4F color, colorPerSecond;
    float size = 0, sizePerSecond = 0;
    float spin = 0, spinPerSecond = 0;  // degrees, clockwise
    float timeToLive = 0;
    // gravity emitters
    Vec2 velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    // radius emitters
    float angle = 0, anglePerSecond = 0;  // radians
    float radius = 0, radiusPerSecond = 0;
};

class ParticleEmitter {
public:
    ParticleEmitter(const ParticleConfig& config, uint64_t seed);

    // Advances by dt seconds: emits while active, ages and moves every particle, and drops
    // those whose time is up. `origin` is the emitter's reference position now; each new
    // particle remembers it, so that its drawing can stay where it was emitted.
    void update(float dt, Vec2 origin);

    // Stops emitting; particles in flight live out their time.
    void stop();
    // Starts afresh: emitting again from time 0, with every particle gone at the next update.
    void reset();

    bool isActive() const { return active_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }
    ParticleConfig& config() { return config_; }

private:
    void emit(Vec2 origin);
    void age(Particle& particle, float dt) const;
    void moveByGravity(Particle& particle, float dt) const;
    void moveAround(Particle& particle, float dt) const;
    float spread(float value, float variance) { return value + variance * random_.nextSigned(); }
    Color4F spread(Color4F value, Color4F variance);

    ParticleConfig config_;
    RandomStream random_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCredit_ = 0;
};

}  // namespace tide
