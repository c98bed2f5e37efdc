// The particle systems of the game and their textures: celebration bursts, the title's sparkle,
// ambient bubbles, showers, spray, steam, glow, dryer air, magic, taps and the fruit burst.
#include <cmath>

#include "catalog.h"
#include "draw.h"
#include "particle_list.h"

namespace assets {

namespace {

constexpr int kAdditive = 1;  // GL_ONE: glowing particles add their light

// Registers the images that the lists below name in textureFileName, so a file name changed here
// must change there too. Apart from the bubble, the shapes are drawn in white because a particle's
// colour multiplies its texture: white takes on the list's colour exactly, while a coloured
// texture would shift it.
void addTextures(Catalog& catalog) {
  catalog.image("particle_star.png", 64, 64, [](cairo_t* cr) {
    glow(cr, 32, 32, 30, palette::white.withAlpha(0.5));
    starPath(cr, 32, 33, 24, 11, 5);
    fillShaded(cr, palette::white, 0);
  });
  catalog.image("particle_sparkle.png", 64, 64,
                [](cairo_t* cr) { sparkle(cr, 32, 32, 30, palette::white); });
  catalog.image("particle_bubble.png", 64, 64, [](cairo_t* cr) { bubble(cr, 32, 32, 29); });
  catalog.image("particle_drop.png", 32, 48, [](cairo_t* cr) {
    dropPath(cr, 3, 3, 26, 43);
    fillShaded(cr, palette::white.withAlpha(0.9), 0);
    gloss(cr, 11, 32, 4, 7, 0.9);
  });
  catalog.image("particle_puff.png", 64, 64,
                [](cairo_t* cr) { glow(cr, 32, 32, 31, palette::white.withAlpha(0.9)); });
  catalog.image("particle_dot.png", 32, 32, [](cairo_t* cr) {
    cairo_arc(cr, 16, 16, 13, 0, 2 * M_PI);
    fillShaded(cr, palette::white, 0);
    gloss(cr, 12, 11, 4, 3, 0.9);
  });
}

// Shared start for the one-shot effects. The rate is derived so that the whole count is born
// within the duration: 45 particles in 0.3 seconds gives 150 a second. The duration is a divisor,
// so it must be above zero. Callers set speed, life, size and colour on the returned list.
ParticleList burst(double seconds, int count, const char* texture) {
  ParticleList list;
  list.duration = seconds;
  list.maxParticles = count;
  list.emissionRate = count / seconds;
  // Half a turn to either side covers the full circle, so the base angle makes no difference
  // unless a caller narrows this again, as phaseComplete does.
  list.angleVariance = 180;
  list.textureFileName = texture;
  return list;
}

ParticleList toolComplete() {
  ParticleList list = burst(0.3, 45, "particle_star.png");
  list.speed = 220;
  list.speedVariance = 80;
  // Gravity pulls against a star shot straight up at 220 until it stops after about 0.85 seconds
  // (220 / 260), close to the mean life of 0.9, so the upper stars fade near the top of their arc.
  list.gravityY = -260;
  list.particleLifespan = 0.9;
  // The shortest life, 0.6 seconds, still outlasts the 0.3 second emission, so all 45 stars can be
  // alive together and the cap has to equal the full count.
  list.particleLifespanVariance = 0.3;
  list.startParticleSize = 42;
  list.startParticleSizeVariance = 12;
  list.finishParticleSize = 12;
  list.startColor = palette::sunshine;
  list.startColorVariance = {0.2, 0.4, 0.4, 0};
  list.finishColor = palette::coralPink.withAlpha(0);
  list.rotationEnd = 360;
  list.rotationEndVariance = 180;
  list.blendFuncDestination = kAdditive;
  return list;
}

// The finale's shower of stars. The spa fires it from its layer's corner (0, 0) and the
// wardrobe at her tail, (512, 384), and a list can only place its particles round the point it
// is fired from: so they are born anywhere in a field that covers the whole screen from either
// point, within a second and a half, and drift down as they grow and fade. Either way the stars
// fill the screen and fall over her.
ParticleList phaseComplete() {
  // The count is high because the birth field is far larger than the screen. The field measures
  // 1640 by 2360 and the screen 768 by 1024, about a fifth of its area, so only some 120 of the
  // 600 stars are born in view.
  ParticleList list = burst(1.4, 600, "particle_star.png");
  list.angle = 270;
  list.angleVariance = 40;
  list.speed = 50;
  list.speedVariance = 30;
  // With the downward speed of 50, a star of mean life falls about 320 points: 50 * 2 plus half of
  // 110 * 2 * 2.
  list.gravityY = -110;
  list.particleLifespan = 2.0;
  list.particleLifespanVariance = 0.4;
  list.startParticleSize = 34;
  list.startParticleSizeVariance = 10;
  list.finishParticleSize = 56;
  list.finishParticleSizeVariance = 12;
  list.startColor = palette::coral;
  list.startColorVariance = {0.2, 0.45, 0.45, 0};
  list.finishColor = palette::lavender.withAlpha(0.3);
  list.rotationEnd = 360;
  list.rotationEndVariance = 270;
  // Variances reach to both sides of the firing point. From the corner the field must stretch 768
  // across and 1024 up, the larger demand of the two firing points, and these values leave a
  // margin beyond that.
  list.sourcePositionVarianceX = 820;
  list.sourcePositionVarianceY = 1180;
  return list;
}

ParticleList titleSparkle() {
  ParticleList list;
  list.maxParticles = 40;
  // Even at the longest life of 1.8 seconds this rate keeps just under 40 sparkles alive (22 * 1.8
  // = 39.6), so the cap is not reached. Raise the two together.
  list.emissionRate = 22;
  list.speed = 12;
  list.speedVariance = 8;
  list.angleVariance = 180;
  list.particleLifespan = 1.3;
  list.particleLifespanVariance = 0.5;
  list.startParticleSize = 34;
  list.startParticleSizeVariance = 16;
  list.finishParticleSize = 0;
  list.finishParticleSizeVariance = 0;
  list.startColor = palette::white;
  list.startColorVariance = {0, 0.15, 0.3, 0};
  list.finishColor = palette::sunshine.withAlpha(0);
  list.sourcePositionVarianceX = 260;
  list.sourcePositionVarianceY = 80;
  list.rotationEnd = 90;
  list.blendFuncDestination = kAdditive;
  list.textureFileName = "particle_sparkle.png";
  return list;
}

ParticleList ambientBubbles() {
  ParticleList list;
  list.maxParticles = 40;
  list.emissionRate = 4;
  list.angleVariance = 8;
  list.speed = 85;
  list.speedVariance = 30;
  // A slight sideways pull that adds up over a long life: half of 4 * 11 * 11 is about 242 points
  // of drift for an average bubble.
  list.gravityX = 4;
  list.particleLifespan = 11;
  list.particleLifespanVariance = 3;
  list.startParticleSize = 22;
  list.startParticleSizeVariance = 14;
  list.finishParticleSize = 30;
  list.finishParticleSizeVariance = 14;
  list.startColor = palette::white.withAlpha(0.85);
  list.finishColor = palette::white.withAlpha(0.2);
  // Half of the 768 point screen width, so an emitter placed at the middle releases bubbles along
  // the whole width.
  list.sourcePositionVarianceX = 384;
  list.textureFileName = "particle_bubble.png";
  return list;
}

// The angle is the direction of the water in degrees, with 270 pointing straight down. It also
// sets the tilt of the drops, so a new direction needs only a new argument.
ParticleList shower(double angle) {
  ParticleList list;
  list.maxParticles = 120;
  // About 98 drops are alive at the mean life of 0.7 seconds and 119 at the longest, 0.85, just
  // inside the cap of 120.
  list.emissionRate = 140;
  list.angle = angle;
  list.angleVariance = 10;
  list.speed = 340;
  list.speedVariance = 60;
  list.gravityY = -420;
  list.particleLifespan = 0.7;
  list.particleLifespanVariance = 0.15;
  list.startParticleSize = 22;
  list.startParticleSizeVariance = 6;
  list.finishParticleSize = 16;
  list.startColor = Color::hex(0xd9f6ff, 0.95);
  list.finishColor = Color::hex(0x9fe3ff, 0.2);
  list.sourcePositionVarianceX = 26;
  list.sourcePositionVarianceY = 6;
  // Start and end rotation are equal, so a drop holds one tilt for its whole life instead of
  // spinning. An angle of 255 gives -75.
  list.rotationStart = 180 - angle;
  list.rotationEnd = 180 - angle;
  list.textureFileName = "particle_drop.png";
  return list;
}

ParticleList spray() {
  ParticleList list;
  list.maxParticles = 60;
  list.emissionRate = 90;
  list.angleVariance = 14;
  list.speed = 320;
  list.speedVariance = 60;
  list.particleLifespan = 0.45;
  list.particleLifespanVariance = 0.1;
  list.startParticleSize = 20;
  list.startParticleSizeVariance = 6;
  // Each puff triples in size while its alpha falls to zero, so the jet spreads into mist and
  // thins out without a visible edge.
  list.finishParticleSize = 60;
  list.finishParticleSizeVariance = 12;
  list.startColor = Color::hex(0xe6fbff, 0.8);
  list.finishColor = Color::hex(0xc8f0ff, 0);
  list.textureFileName = "particle_puff.png";
  return list;
}

// Shared by the steam and the dryer air. The variances are fractions of the arguments, so a slow,
// large cloud and a fast, small one keep the same relative irregularity.
ParticleList softCloud(double speed, double lifespan, double startSize, double finishSize) {
  ParticleList list;
  list.maxParticles = 50;
  // Births are matched to deaths so that about 50 puffs stay alive whatever the lifespan: 25 a
  // second for 2 seconds, or about 83 a second for 0.6. The lifespan must not be zero.
  list.emissionRate = 50 / lifespan;
  list.angleVariance = 22;
  list.speed = speed;
  list.speedVariance = speed * 0.3;
  list.particleLifespan = lifespan;
  list.particleLifespanVariance = lifespan * 0.25;
  list.startParticleSize = startSize;
  list.startParticleSizeVariance = startSize * 0.3;
  list.finishParticleSize = finishSize;
  list.finishParticleSizeVariance = finishSize * 0.2;
  list.startColor = palette::white.withAlpha(0.55);
  list.finishColor = palette::white.withAlpha(0);
  list.sourcePositionVarianceX = 24;
  list.sourcePositionVarianceY = 8;
  list.textureFileName = "particle_puff.png";
  return list;
}

// Only the colours differ between callers. The alpha of the finish colour is replaced by zero, so
// whatever alpha a caller passes there has no effect.
ParticleList twinkles(Color start, Color finish) {
  ParticleList list;
  list.maxParticles = 50;
  list.emissionRate = 45;
  list.angleVariance = 180;
  list.speed = 55;
  list.speedVariance = 25;
  list.gravityY = 45;
  list.particleLifespan = 0.9;
  list.particleLifespanVariance = 0.3;
  list.startParticleSize = 32;
  list.startParticleSizeVariance = 12;
  list.finishParticleSize = 4;
  list.startColor = start;
  list.startColorVariance = {0.15, 0.15, 0.15, 0};
  list.finishColor = finish.withAlpha(0);
  list.sourcePositionVarianceX = 30;
  list.sourcePositionVarianceY = 20;
  list.rotationEnd = 180;
  list.rotationEndVariance = 90;
  list.blendFuncDestination = kAdditive;
  list.textureFileName = "particle_sparkle.png";
  return list;
}

ParticleList tapRing() {
  ParticleList list = burst(0.12, 18, "particle_star.png");
  list.speed = 130;
  // The small variance keeps the stars at nearly the same distance from the tap, which makes them
  // read as a ring. It grows to about 52 points (130 * 0.4).
  list.speedVariance = 15;
  list.particleLifespan = 0.4;
  list.particleLifespanVariance = 0.05;
  list.startParticleSize = 22;
  list.startParticleSizeVariance = 6;
  list.finishParticleSize = 0;
  list.startColor = palette::sunshine;
  list.finishColor = palette::white.withAlpha(0);
  list.blendFuncDestination = kAdditive;
  return list;
}

ParticleList fruitBurst() {
  ParticleList list = burst(0.15, 22, "particle_dot.png");
  list.speed = 130;
  list.speedVariance = 45;
  // Strong enough to turn even a dot thrown straight up after about 0.4 seconds, before its mean
  // life of 0.55 ends, so the bits visibly fall.
  list.gravityY = -320;
  list.particleLifespan = 0.55;
  list.particleLifespanVariance = 0.15;
  list.startParticleSize = 16;
  list.startParticleSizeVariance = 5;
  list.finishParticleSize = 4;
  list.startColor = Color::hex(0xffb27a);
  list.startColorVariance = {0.05, 0.15, 0.15, 0};
  list.finishColor = palette::coralPink.withAlpha(0);
  return list;
}

void addList(Catalog& catalog, const char* name, ParticleList list) {
  // The list is captured by value because the parameter is gone once addList returns. A reference
  // would dangle if the catalog ran the function later.
  catalog.text(name, [list] { return list.toPlist(); });
}

}  // namespace

// Registers everything above under the file names the game loads. To add an effect, write a
// builder, give it a texture from addTextures and add its line here.
void addParticleArt(Catalog& catalog) {
  addTextures(catalog);
  addList(catalog, "ToolCompleteParticle.plist", toolComplete());
  addList(catalog, "PhaseCompleteParticle.plist", phaseComplete());
  addList(catalog, "Vessa_logo2.plist", titleSparkle());
  addList(catalog, "BubbleInTheDipSee.plist", ambientBubbles());
  addList(catalog, "shower_view1_particle.plist", shower(255));
  addList(catalog, "ShowerI5.plist", shower(262));
  addList(catalog, "SprayBottle.plist", spray());
  addList(catalog, "steamParticle.plist", softCloud(60, 2.0, 60, 170));
  // Same cloud as the steam but over four times as fast and much shorter lived: a puff travels
  // about 156 points in 0.6 seconds, against 120 in 2 seconds for steam.
  addList(catalog, "drier.plist", softCloud(260, 0.6, 30, 80));
  addList(catalog, "power.plist", twinkles(palette::sunshine, palette::coralPink));
  addList(catalog, "magic.plist", twinkles(palette::lavender, palette::shellPink));
  addList(catalog, "TapPartical.plist", tapRing());
  addList(catalog, "EatingView_OrangeFruit.plist", fruitBurst());
}

}  // namespace assets
