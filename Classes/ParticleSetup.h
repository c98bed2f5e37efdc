// ParticleSetup: the celebration layer that the menus and levels put on top of themselves to
// fire bursts: a small tool-complete burst with a short sound where a step was just done, and
// a large phase-complete burst with its own sound when a whole look is finished.
//
// One burst is pending at a time: asking again before the delay is over replaces the kind
// and the place and starts the delay afresh, so only the last request bursts. Each burst is a
// new particle system, so bursts may overlap; each leaves the layer once it has died out.
#pragma once

#include "base/math.h"
#include "scene/layer.h"

namespace tide {
class ParticleSystemQuad;
}

class ParticleSetup : public tide::Layer {
public:
    static ParticleSetup* create() { return tide::createInitialized<ParticleSetup>(); }

    // Bursts `delay` seconds from now (0: on the next frame), of the phase-complete kind if
    // `phase`, at `position` in this layer's space.
    void ResetParticle(bool phase, tide::Vec2 position, float delay);
    // Fires the pending burst now.
    void ResetTimer();

    // The kind of the pending (or last) burst, 0 tool complete or 1 phase complete, and its place.
    int phaseBurst = 0;
    tide::Vec2 burstPoint;

private:
    tide::ParticleSystemQuad* newBurst(const char* sound, const char* particles) const;
};
