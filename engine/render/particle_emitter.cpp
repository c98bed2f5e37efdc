/*
 * Simulates particles one time step at a time. Each update() turns elapsed time into emissions,
 * then ages and moves the particles, including those just emitted, and drops the expired. emit()
 * makes a particle's random choices once and stores its changes as per-second rates, so ageing
 * draws no random numbers. The configured emitter type decides which part of a Particle is filled
 * in and which motion function reads it.
 */
#include "render/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

Color4F clamped(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

// The change per second that takes `from` to `to` over a lifetime (none for a particle
// that dies at once).
float perSecond(float from, float to, float lifetime) {
    // From 10 to 30 over 4 seconds gives 5 per second. A lifetime of 0 gives 0 instead of a
    // division by zero.
    return lifetime > 0.0f ? (to - from) / lifetime : 0.0f;
}

Color4F perSecond(Color4F from, Color4F to, float lifetime) {
    return {perSecond(from.r, to.r, lifetime), perSecond(from.g, to.g, lifetime),
            perSecond(from.b, to.b, lifetime), perSecond(from.a, to.a, lifetime)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, uint64_t seed)
    : config_(config), random_(seed) {
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
}

// Each channel takes its own draw, in the order r, g, b, a, and a variance of 0 still uses one up;
// changing this changes what a given seed produces. Clamping comes after the spread: 0.9 with
// variance 0.3 covers 0.6 to 1.2 and is held at 1.
Color4F ParticleEmitter::spread(Color4F value, Color4F variance) {
    return clamped({spread(value.r, variance.r), spread(value.g, variance.g), spread(value.b, variance.b),
                    spread(value.a, variance.a)});
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    if (active_ && config_.emissionRate > 0.0f) {
        const float interval = 1.0f / config_.emissionRate;
        const auto room = static_cast<std::size_t>(std::max(config_.maxParticles, 0));
        // Time is saved up as credit and spent one interval per particle: at 50 per second, a step
        // of 0.05 s pays for two at 0.02 s and leaves 0.01 s for the next update. While the system
        // is full no time is added, so waiting does not build up a burst.
        if (particles_.size() < room) emitCredit_ += dt;
        while (particles_.size() < room && emitCredit_ >= interval) {
            emit(origin);
            emitCredit_ -= interval;
        }
        elapsed_ += dt;
        if (config_.duration != ParticleConfig::kForever && elapsed_ > config_.duration) stop();
    }
    // The index advances only past a survivor: after a removal the slot holds the former last
    // particle, which has not been aged yet in this step.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0.0f) {
            age(particle, dt);
            ++i;
        } else {
            // Order among particles does not matter, so the last one fills the gap.
            particle = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleEmitter::emit(Vec2 origin) {
    const ParticleConfig& c = config_;
    Particle p;
    // Drawn first because the per-second rates below divide by it. A lifespan of 1 with variance 2
    // spreads over −1 to 3, and the negative part is held at 0; such a particle is dropped in the
    // update that emitted it.
    p.timeToLive = std::max(0.0f, spread(c.lifespan, c.lifespanVariance));
    p.position = {spread(c.sourcePosition.x, c.sourcePositionVariance.x),
                  spread(c.sourcePosition.y, c.sourcePositionVariance.y)};
    p.origin = origin;

    p.color = spread(c.startColor, c.startColorVariance);
    p.colorPerSecond = perSecond(p.color, spread(c.finishColor, c.finishColorVariance), p.timeToLive);

    p.size = std::max(0.0f, spread(c.startSize, c.startSizeVariance));
    // The marker is compared before any variance is added; for it the rate stays 0 and
    // finishSizeVariance is not used.
    if (c.finishSize != ParticleConfig::kSameAsStart) {
        p.sizePerSecond =
            perSecond(p.size, std::max(0.0f, spread(c.finishSize, c.finishSizeVariance)), p.timeToLive);
    }
    p.spin = spread(c.startSpin, c.startSpinVariance);
    p.spinPerSecond = perSecond(p.spin, spread(c.endSpin, c.endSpinVariance), p.timeToLive);

    const float direction = degreesToRadians(spread(c.angle, c.angleVariance));
    if (c.emitter == ParticleConfig::Emitter::Gravity) {
        const float speed = spread(c.gravity.speed, c.gravity.speedVariance);
        p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
        p.radialAcceleration = spread(c.gravity.radialAcceleration, c.gravity.radialAccelerationVariance);
        p.tangentialAcceleration =
            spread(c.gravity.tangentialAcceleration, c.gravity.tangentialAccelerationVariance);
    } else {
        p.radius = spread(c.radius.startRadius, c.radius.startRadiusVariance);
        if (c.radius.endRadius != ParticleConfig::kSameAsStart) {
            p.radiusPerSecond =
                perSecond(p.radius, spread(c.radius.endRadius, c.radius.endRadiusVariance), p.timeToLive);
        }
        p.angle = direction;
        p.anglePerSecond =
            degreesToRadians(spread(c.radius.rotatePerSecond, c.radius.rotatePerSecondVariance));
    }
    particles_.push_back(p);
}

void ParticleEmitter::age(Particle& p, float dt) const {
    if (config_.emitter == ParticleConfig::Emitter::Gravity) {
        moveByGravity(p, dt);
    } else {
        moveAround(p, dt);
    }
    p.color = clamped({p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
                       p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt});
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.spin += p.spinPerSecond * dt;
}

// Radial acceleration pushes away from the source (pulls, when negative); tangential
// acceleration turns counter-clockwise about it.
void ParticleEmitter::moveByGravity(Particle& p, float dt) const {
    const Vec2 outward = p.position.normalized();
    const Vec2 radial = outward * p.radialAcceleration;
    const Vec2 tangential = Vec2{-outward.y, outward.x} * p.tangentialAcceleration;
    p.velocity += (radial + tangential + config_.gravity.gravity) * dt;
    // The velocity just updated moves the particle, and the flip applies to the step alone: with
    // yDirection −1, a y velocity of 50 over 0.1 s moves y by −5.
    p.position += Vec2{p.velocity.x, p.velocity.y * config_.gravity.yDirection} * dt;
}

void ParticleEmitter::moveAround(Particle& p, float dt) const {
    p.angle += p.anglePerSecond * dt;
    p.radius += p.radiusPerSecond * dt;
    // Set outright rather than accumulated. Angle 0 at radius 50 lies at (−50, 0), and a quarter
    // turn further at (0, −50).
    p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
}

// update() calls this between emitting and ageing, so it must leave particles_ alone. Dropping the
// credit keeps a part-used interval from carrying over.
void ParticleEmitter::stop() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCredit_ = 0;
}

// Empties the particles at once. The random stream goes on from where it was, so a second run does
// not replay the first.
void ParticleEmitter::reset() {
    active_ = true;
    elapsed_ = 0;
    emitCredit_ = 0;
    particles_.clear();
}

}  // namespace tide
