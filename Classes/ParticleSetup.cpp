#include "ParticleSetup.h"

#include "ScreenMetrics.h"
#include "base/random.h"
#include "platform/audio_engine.h"
#include "platform/services.h"
#include "render/particle_system.h"

namespace {

const char* const kTimerKey = "ResetTimer";
constexpr int kBurstZOrder = 10000;

}  // namespace

void ParticleSetup::ResetParticle(bool phase, tide::Vec2 position, float delay) {
    phaseBurst = phase ? 1 : 0;
    burstPoint = position;
    scheduleOnce([this](float) { ResetTimer(); }, delay, kTimerKey);
}

void ParticleSetup::ResetTimer() {
    tide::ParticleSystemQuad* burst = nullptr;
    if (phaseBurst == 0) {
        burst = newBurst("PARTICLE 1.mp3", "ToolCompleteParticle.plist");
        // A little variety from one burst to the next: stars end 10 to 15 units wide.
        burst->setEndSize(static_cast<float>(10 + tide::random32() % 6));
    } else {
        burst = newBurst("PARTICLE.mp3", "PhaseCompleteParticle.plist");
        burst->setPositionType(tide::ParticleSystemQuad::PositionType::GROUPED);
    }
    addChild(burst, kBurstZOrder);
    burst->resetSystem();
}

// Plays the burst's sound and makes its particle system, placed and scaled for the screen.
tide::ParticleSystemQuad* ParticleSetup::newBurst(const char* sound, const char* particles) const {
    tide::audio().playEffect(sound, false, 1.0f, 0.0f, 1.0f);
    tide::ParticleSystemQuad* burst = tide::ParticleSystemQuad::create(particles);
    burst->setPosition(burstPoint);
    burst->setScale(PX(), PY());
    burst->setAutoRemoveOnFinish(true);
    return burst;
}
