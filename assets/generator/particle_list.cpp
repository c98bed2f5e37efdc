/*
 * Turns a filled-in particle description into property-list text. The settings go out as one flat
 * dictionary, each key followed at once by its value, and colours are split into four numbers by a
 * small helper that shares the same writer. Gravity and radius settings are both written whichever
 * emitter type is chosen.
 */
#include "particle_list.h"

#include "plist.h"

namespace assets {

namespace {

// Appends the channels to the prefix, so "startColor" gives startColorRed, startColorGreen,
// startColorBlue and startColorAlpha. Values stay fractions as stored: 0xff becomes 1.0, not 255.
void color(PlistWriter& out, const char* prefix, Color c) {
  std::string name = prefix;
  out.key(name + "Red").real(c.r);
  out.key(name + "Green").real(c.g);
  out.key(name + "Blue").real(c.b);
  out.key(name + "Alpha").real(c.a);
}

}  // namespace

std::string ParticleList::toPlist() const {
  PlistWriter out;
  out.beginDict();
  out.key("emitterType").real(emitterType);
  out.key("maxParticles").real(maxParticles);
  out.key("duration").real(duration);
  // Zero or a negative rate leaves the key out altogether, so a reader sees no rate rather than a
  // rate of 0.
  if (emissionRate > 0) out.key("emissionRate").real(emissionRate);
  out.key("angle").real(angle);
  out.key("angleVariance").real(angleVariance);
  out.key("speed").real(speed);
  out.key("speedVariance").real(speedVariance);
  // The key ends in a small x, unlike the field gravityX; key spelling belongs to the format, so
  // renaming a field must not change it.
  out.key("gravityx").real(gravityX);
  out.key("gravityy").real(gravityY);
  out.key("radialAcceleration").real(radialAcceleration);
  out.key("radialAccelVariance").real(radialAccelVariance);
  out.key("tangentialAcceleration").real(tangentialAcceleration);
  out.key("tangentialAccelVariance").real(tangentialAccelVariance);
  out.key("maxRadius").real(maxRadius);
  out.key("maxRadiusVariance").real(maxRadiusVariance);
  out.key("minRadius").real(minRadius);
  out.key("rotatePerSecond").real(rotatePerSecond);
  out.key("rotatePerSecondVariance").real(rotatePerSecondVariance);
  out.key("particleLifespan").real(particleLifespan);
  out.key("particleLifespanVariance").real(particleLifespanVariance);
  out.key("startParticleSize").real(startParticleSize);
  out.key("startParticleSizeVariance").real(startParticleSizeVariance);
  out.key("finishParticleSize").real(finishParticleSize);
  out.key("finishParticleSizeVariance").real(finishParticleSizeVariance);
  color(out, "startColor", startColor);
  color(out, "startColorVariance", startColorVariance);
  color(out, "finishColor", finishColor);
  color(out, "finishColorVariance", finishColorVariance);
  out.key("rotationStart").real(rotationStart);
  out.key("rotationStartVariance").real(rotationStartVariance);
  out.key("rotationEnd").real(rotationEnd);
  out.key("rotationEndVariance").real(rotationEndVariance);
  out.key("sourcePositionx").real(sourcePositionX);
  out.key("sourcePositiony").real(sourcePositionY);
  out.key("sourcePositionVariancex").real(sourcePositionVarianceX);
  out.key("sourcePositionVariancey").real(sourcePositionVarianceY);
  // Blend factors are GL enum numbers, hence integers here, while even the int fields above go out
  // as reals.
  out.key("blendFuncSource").integer(blendFuncSource);
  out.key("blendFuncDestination").integer(blendFuncDestination);
  out.key("textureFileName").string(textureFileName);
  out.endDict();
  return out.finish();
}

}  // namespace assets
