// A particle system in the common particle property-list format that the engine reads.
#pragma once

#include <string>

#include "palette.h"

namespace assets {

struct ParticleList {
  int emitterType = 0;  // 0 gravity, 1 radius
  int maxParticles = 60;
  double duration = -1;  // seconds; -1 emits for ever
  double emissionRate = 0;  // particles a second; 0 leaves it to maxParticles / lifespan
  double angle = 90, angleVariance = 20;
  double speed = 100, speedVariance = 30;
  double gravityX = 0, gravityY = 0;
  double radialAcceleration = 0, radialAccelVariance = 0;
  double tangentialAcceleration = 0, tangentialAccelVariance = 0;
  double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
  double rotatePerSecond = 0, rotatePerSecondVariance = 0;
  double particleLifespan = 1, particleLifespanVariance = 0.3;
  double startParticleSize = 30, startParticleSizeVariance = 10;
  double finishParticleSize = 10, finishParticleSizeVariance = 5;
  Color startColor = palette::white, startColorVariance = {0, 0, 0, 0};
  Color finishColor = palette::white.withAlpha(0), finishColorVariance = {0, 0, 0, 0};
  double rotationStart = 0, rotationStartVariance = 0;
  double rotationEnd = 0, rotationEndVariance = 0;
  double sourcePositionX = 0, sourcePositionY = 0;
  double sourcePositionVarianceX = 0, sourcePositionVarianceY = 0;
  int blendFuncSource = 770;       // GL_SRC_ALPHA
  int blendFuncDestination = 771;  // GL_ONE_MINUS_SRC_ALPHA; 1 (GL_ONE) for glowing additive
  std::string textureFileName;

  std::string toPlist() const;
};

}  // namespace assets
