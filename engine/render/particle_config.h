// What a particle property list describes: the common format written by particle designers
// (keys "maxParticles", "emitterType", "startColorRed", ...), read from a ValueMap.
//
// Angles of emission are degrees counter-clockwise from +x; particle spin ("rotationStart",
// "rotationEnd") is degrees clockwise, as node rotation is. Sizes and speeds are design
// units (per second). A variance v widens a value x to a uniform spread over [x − v, x + v].
#pragma once

#include <cstddef>
#include <string>

#include "base/color.h"
#include "base/math.h"
#include "base/value.h"
#include "render/renderer.h"

namespace tide {

struct ParticleConfig {
    // A finish size (or end radius) of −1 keeps the start value for the particle's life.
    static constexpr float kSameAsStart = -1.0f;
    // A duration of −1 emits until stopped.
    static constexpr float kForever = -1.0f;
    // More particles than this in one file is a mistake, not an effect.
    static constexpr int kMostParticles = 10000;
    // The most an embedded texture may unpack to.
    static constexpr std::size_t kLargestEmbeddedImage = 16 * 1024 * 1024;

    enum class Emitter { Gravity, Radius };

    // Particles fly from the source, pulled by gravity and by accelerations toward or around it.
    struct Gravity {
        Vec2 gravity;
        float speed = 0, speedVariance = 0;
        float radialAcceleration = 0, radialAccelerationVariance = 0;
        float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
        // −1 for files made with y pointing down ("yCoordFlipped").
        float yDirection = 1;
    };
    // Particles circle the source, moving from the start radius to the end radius.
    struct Radius {
        float startRadius = 0, startRadiusVariance = 0;  // "maxRadius"
        float endRadius = 0, endRadiusVariance = 0;      // "minRadius"
        float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    };

    Emitter emitter = Emitter::Gravity;
    int maxParticles = 0;
    float duration = kForever;
    float emissionRate = 0;  // particles per second
    float angle = 0, angleVariance = 0;
    float lifespan = 0, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = kSameAsStart, finishSizeVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    Vec2 sourcePosition, sourcePositionVariance;
    BlendFunc blend = BlendFunc::ALPHA;
    std::string textureFileName;
    // The image file embedded as "textureImageData", unpacked (empty without one).
    std::string textureImage;
    Gravity gravity;
    Radius radius;
};

// Reads the configuration; values that make no sense (an unknown emitter type, a blend factor
// that is no GL blend factor, a particle count out of range) are logged with `source` and
// replaced by what keeps the system harmless. A map without particles gives maxParticles 0.
ParticleConfig readParticleConfig(const ValueMap& map, const std::string& source);

}  // namespace tide
