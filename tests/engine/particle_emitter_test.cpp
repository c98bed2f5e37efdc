// Particle files read into a configuration, and the emitter living them out at a fixed step.
#include "render/particle_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "log_capture.h"
#include "particle_lists.h"
#include "platform/property_list.h"
#include "render/particle_config.h"

namespace tide {
namespace {

// One frame at 60 a second; every test here advances the emitter by this step.
constexpr float kStep = 1.0f / 60.0f;

// A steady fountain: 20 a second, each living exactly one second, for two seconds.
ValueMap fountain() {
    // At most about 20 particles live at once, so the cap of 50 stays out of play. Tests that need
    // the cap lower it themselves.
    return {{"maxParticles", 50},       {"particleLifespan", 1.0}, {"emissionRate", 20.0},
            {"duration", 2.0},          {"angle", 90.0},           {"speed", 0.0},
            {"startParticleSize", 8.0}, {"emitterType", 0}};
}

// The fixed default seed makes every run repeatable, also where a test doesn't care about
// randomness.
ParticleEmitter emitterFor(const ValueMap& map, uint64_t seed = 7) {
    return ParticleEmitter(readParticleConfig(map, "test.plist"), seed);
}

// Time passes in whole frames. Rounding matters because the division can fall just short: half a
// second must give 30 frames, and cutting off 29.999 would give 29.
void run(ParticleEmitter& emitter, float seconds) {
    for (int i = 0, frames = static_cast<int>(std::lround(seconds / kStep)); i < frames; ++i) {
        emitter.update(kStep, {});
    }
}

TEST(ParticleEmitter, EmitsAgesAndStopsAsTheFileSays) {
    ParticleEmitter emitter = emitterFor(fountain());
    struct Checkpoint {
        float at;
        std::size_t atLeast, atMost;
        bool active;
    };
    // The ranges allow for a birth or death falling on either side of a frame. At 0.5 s the tenth
    // birth is just due, hence 9 or 10. At 2.1 s those born between 1.1 and 2.0 s are left, about
    // 18; at 2.6 s those born after 1.6 s, about 8. The last birth is at 2.0 s, so nothing is left
    // after 3.0 s.
    const Checkpoint checkpoints[] = {
        {0.5f, 9, 10, true},                         // 20 a second
        {0.9f, 17, 18, true},                        // none has died yet
        {1.5f, 19, 20, true},                        // as many die as are born
        {2.1f, 17, 20, false},                       // the duration is over: no more births
        {2.6f, 7, 10, false},  {3.2f, 0, 0, false},  // the last one has lived its second
    };
    float now = 0;
    for (const Checkpoint& c : checkpoints) {
        // Checkpoints are absolute times but run() takes a duration, so only the difference is
        // run. The rows must stay in rising order.
        run(emitter, c.at - now);
        now = c.at;
        EXPECT_GE(emitter.particleCount(), c.atLeast) << "at " << c.at << " s";
        EXPECT_LE(emitter.particleCount(), c.atMost) << "at " << c.at << " s";
        // Active means still emitting, not still visible: at 2.1 s the emitter is inactive with
        // many particles in flight.
        EXPECT_EQ(emitter.isActive(), c.active) << "at " << c.at << " s";
    }
}

TEST(ParticleEmitter, RateComesFromCountAndLifespanWhenTheFileGivesNone) {
    ValueMap map = fountain();
    // The key has to be absent, not zero, for this test: the rate is then worked out from the two
    // values below.
    map.erase("emissionRate");
    map["maxParticles"] = 30;
    map["particleLifespan"] = 1.5;  // 30 / 1.5 = 20 a second
    ParticleEmitter emitter = emitterFor(map);
    EXPECT_FLOAT_EQ(emitter.config().emissionRate, 20.0f);
    run(emitter, 1.0f);
    // With a lifespan of 1.5 s nothing has died after one second, so the count equals the births.
    EXPECT_NEAR(static_cast<double>(emitter.particleCount()), 20.0, 1.0);
}

TEST(ParticleEmitter, NeverHoldsMoreThanMaxParticles) {
    // A rate of 1000 asks for about 16 births in the first frame alone, so the cap of 10 is
    // reached at once.
    ParticleEmitter emitter = emitterFor(with(fountain(), {{"maxParticles", 10}, {"emissionRate", 1000.0}}));
    for (int frame = 0; frame < 60; ++frame) {
        emitter.update(kStep, {});
        // Checking after each step catches a brief overshoot that a check at the end would miss.
        // The assert stops at the first bad frame instead of repeating the failure.
        ASSERT_LE(emitter.particleCount(), 10u);
    }
    EXPECT_EQ(emitter.particleCount(), 10u);
}

TEST(ParticleEmitter, StopLetsParticlesLiveOutAndResetStartsAfresh) {
    // A duration of -1 sets no end to the emission, so only stop() can make the emitter inactive
    // here.
    ParticleEmitter emitter = emitterFor(with(fountain(), {{"duration", -1.0}}));
    run(emitter, 0.5f);
    const std::size_t inFlight = emitter.particleCount();
    ASSERT_GT(inFlight, 0u);
    emitter.stop();
    emitter.update(kStep, {});
    EXPECT_FALSE(emitter.isActive());
    // One frame after the stop nothing has been born, and the oldest particle is only about half
    // way through its second.
    EXPECT_EQ(emitter.particleCount(), inFlight);
    // No particle had more than its one second left, so a further second empties the emitter.
    run(emitter, 1.0f);
    EXPECT_EQ(emitter.particleCount(), 0u);

    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 0.5f);
    // Reset must also restart the emission clock. A leftover fraction of a birth from the first
    // run could shift this count.
    EXPECT_EQ(emitter.particleCount(), inFlight);
}

TEST(ParticleEmitter, TheSameSeedRepeatsARunExactly) {
    // The speed is raised from 0 because without it the random angles would not show in the
    // positions.
    const ValueMap spread = with(fountain(), {{"angleVariance", 180.0},
                                              {"speed", 50.0},
                                              {"speedVariance", 40.0},
                                              {"particleLifespanVariance", 0.5},
                                              {"startParticleSizeVariance", 4.0}});
    // Each call builds its own emitter, so the seed is all that can differ between two runs.
    // Positions and sizes go into one flat list in the emitter's own order, which makes that order
    // part of the comparison.
    auto positionsAfter = [&](uint64_t seed) {
        ParticleEmitter emitter = emitterFor(spread, seed);
        // Lifespans vary from 0.5 to 1.5 s, so in 0.75 s some particles can already die and the
        // repeat covers deaths as well as births.
        run(emitter, 0.75f);
        std::vector<float> positions;
        for (const Particle& p : emitter.particles())
            positions.insert(positions.end(), {p.position.x, p.position.y, p.size});
        return positions;
    };
    // The floats are compared exactly, not nearly: the same seed must give the same arithmetic
    // step by step.
    EXPECT_EQ(positionsAfter(11), positionsAfter(11));
    EXPECT_NE(positionsAfter(11), positionsAfter(12));
}

TEST(ParticleEmitter, GravityEmitterThrowsParticlesAlongTheAngle) {
    // Thrown straight up at 100 per second and pulled down at 100 per second squared.
    ParticleEmitter emitter = emitterFor(with(fountain(), {{"maxParticles", 1},
                                                           {"speed", 100.0},
                                                           {"gravityx", 0.0},
                                                           {"gravityy", -100.0},
                                                           {"particleLifespan", 5.0}}));
    // The cap of one and the lifespan of five seconds leave just the first particle, still alive
    // when it is checked.
    run(emitter, 1.0f);
    ASSERT_EQ(emitter.particleCount(), 1u);
    const Particle& p = emitter.particles().front();
    // Born at 1/20 s; y = v·t − g·t²/2 over the 0.95 s it has flown.
    const float t = 0.95f;
    EXPECT_NEAR(p.position.x, 0.0f, 1e-3f);
    // At 0.95 s this is 95 − 45.125, about 49.9, near the top of the flight. The tolerance leaves
    // room for moving in steps instead of along the exact curve.
    EXPECT_NEAR(p.position.y, 100.0f * t - 50.0f * t * t, 1.5f);
    // The expected speed is 5. One step of gravity changes it by 100/60, about 1.7, so being a
    // frame off still fits within 2.
    EXPECT_NEAR(p.velocity.y, 100.0f - 100.0f * t, 2.0f);
}

TEST(ParticleEmitter, RadiusEmitterCirclesTheSourceFromMaxToMinRadius) {
    ParticleEmitter emitter = emitterFor({{"emitterType", 1},
                                          {"maxParticles", 1},
                                          {"emissionRate", 1000.0},
                                          {"particleLifespan", 1.0},
                                          {"angle", 0.0},
                                          {"maxRadius", 100.0},
                                          {"minRadius", 0.0},
                                          {"rotatePerSecond", 90.0}});
    // At 1000 births a second the single particle appears in the first frame, so its age is
    // practically the time run.
    run(emitter, 0.5f);
    ASSERT_EQ(emitter.particleCount(), 1u);
    const Particle& p = emitter.particles().front();
    // Half its life: half-way in, and a quarter of 180 degrees round.
    EXPECT_NEAR(p.position.length(), 50.0f, 1.0f);
    // The file gives degrees, but a particle's angle is in radians. Half a second at 90 degrees a
    // second makes 45.
    EXPECT_NEAR(radiansToDegrees(p.angle), 45.0f, 1.0f);
}

TEST(ParticleEmitter, SizeColourAndSpinChangeOverEachLife) {
    // One particle, born in the first frame, again makes age equal to running time. Each value
    // moves evenly from start to finish, so half way through its second it must be at the middle:
    // size 20, red and blue 0.5, spin 45.
    const ValueMap base = with(fountain(), {{"maxParticles", 1},
                                            {"emissionRate", 1000.0},
                                            {"startParticleSize", 10.0},
                                            {"finishParticleSize", 30.0},
                                            {"startColorRed", 1.0},
                                            {"startColorGreen", 0.0},
                                            {"startColorBlue", 0.0},
                                            {"startColorAlpha", 1.0},
                                            {"finishColorRed", 0.0},
                                            {"finishColorGreen", 0.0},
                                            {"finishColorBlue", 1.0},
                                            {"finishColorAlpha", 0.0},
                                            {"rotationStart", 0.0},
                                            {"rotationEnd", 90.0}});
    ParticleEmitter changing = emitterFor(base);
    run(changing, 0.5f);
    ASSERT_EQ(changing.particleCount(), 1u);
    const Particle& p = changing.particles().front();
    EXPECT_NEAR(p.size, 20.0f, 0.5f);
    EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.spin, 45.0f, 1.0f);

    // A finish size of -1 stands for "same as the start". Taken as a real size it would have
    // shrunk the particle to 4.5 by now.
    ParticleEmitter steady = emitterFor(with(base, {{"finishParticleSize", -1.0}}));
    run(steady, 0.5f);
    EXPECT_FLOAT_EQ(steady.particles().front().size, 10.0f);
}

TEST(ParticleConfig, BlendFactorsAreReadForStraightAlphaTextures) {
    struct Case {
        int source, destination;
        BlendFunc expected;
    };
    // A source factor of ONE suits colours already multiplied by alpha. The textures here are not,
    // so those pairs are turned into their straight-alpha equals. Other valid pairs pass
    // unchanged, while one unknown factor replaces the whole pair with ALPHA.
    const Case cases[] = {
        {blend::ONE, blend::ONE_MINUS_SRC_ALPHA, BlendFunc::ALPHA},  // premultiplied "over"
        {blend::ONE, blend::ONE, BlendFunc::ADDITIVE},               // premultiplied additive
        {blend::SRC_ALPHA, blend::ONE, BlendFunc::ADDITIVE},
        {blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA, BlendFunc::ALPHA},
        {blend::DST_COLOR, blend::ZERO, {blend::DST_COLOR, blend::ZERO}},
        {12345, blend::ONE, BlendFunc::ALPHA},  // not a blend factor
    };
    for (const Case& c : cases) {
        ParticleConfig config = readParticleConfig(
            with(fountain(), {{"blendFuncSource", c.source}, {"blendFuncDestination", c.destination}}), "x");
        EXPECT_EQ(config.blend, c.expected) << c.source << ", " << c.destination;
    }
    EXPECT_EQ(readParticleConfig(fountain(), "x").blend, BlendFunc::ALPHA) << "no factors given";
}

TEST(ParticleConfig, NonsenseIsLoggedWithTheFileAndMadeHarmless) {
    struct Case {
        const char* name;
        ValueMap changes;
        const char* logged;
    };
    // Each row changes a working fountain in one respect and names the key that the log message
    // must mention.
    const Case cases[] = {
        {"no particles", {{"maxParticles", 0}}, "maxParticles"},
        {"too many particles", {{"maxParticles", 5000000}}, "maxParticles"},
        {"unknown emitter", {{"emitterType", 7}}, "emitterType"},
        {"not a number", {{"speed", "a lot"}, {"angle", std::nan("")}}, "angle"},
        {"bad embedded texture", {{"textureImageData", "***"}}, "textureImageData"},
        {"damaged gzip",
         {{"textureImageData", "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0kwgzM"}},
         "textureImageData"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps an earlier row's message from satisfying this one.
        LogCapture log;
        ParticleConfig config = readParticleConfig(with(fountain(), c.changes), "sparkle.plist");
        // Either level will do; what counts is that one message names both the file and the key.
        EXPECT_TRUE(log.has(LogLevel::Warning, {"sparkle.plist", c.logged}) ||
                    log.has(LogLevel::Error, {"sparkle.plist", c.logged}))
            << c.name << "\n"
            << log.all();
        // A single NaN would spread through the arithmetic into the particles' positions, so it
        // must not get past the reader.
        EXPECT_TRUE(std::isfinite(config.angle) && std::isfinite(config.gravity.speed)) << c.name;
        ParticleEmitter emitter(config, 1);
        run(emitter, 1.0f);  // whatever was wrong, the emitter runs
    }
}

// Lists the particle fuzzer found: numbers far beyond int's range where whole numbers belong.
TEST(ParticleConfig, WholeNumbersBeyondIntAreNonsenseToo) {
    struct Case {
        const char* list;
        const char* logged;
    };
    // An int ends at 2147483647, and converting a larger real to one is undefined in C++, so the
    // range has to be checked before the conversion. The last row brings its number as a string,
    // which must meet the same check.
    const Case cases[] = {
        {"<plist><dict><key>emitterType</key><real>9233720380</real></dict></plist>", "unknown emitterType"},
        {"<plist><dict><key>blendFuncSource</key><real>1e30</real></dict></plist>", "blend factors"},
        {"<plist><dict><key>blendFuncDestination</key><string>-3e9</string></dict></plist>", "blend factors"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The text goes through the real property-list reader, so the values arrive with the types
        // a file would give them.
        ParticleConfig config = readParticleConfig(valueMapFromPropertyList(c.list, "wild.plist"), "wild.plist");
        // Both settings are checked for every list: the wild one falls back to its default and the
        // absent one has its default anyway.
        EXPECT_EQ(config.emitter, ParticleConfig::Emitter::Gravity) << c.list;
        EXPECT_EQ(config.blend, BlendFunc::ALPHA) << c.list;
        EXPECT_TRUE(log.has(LogLevel::Warning, {"wild.plist", c.logged})) << c.list << "\n" << log.all();
    }
}

TEST(ParticleConfig, EmbeddedTexturesArriveUnpacked) {
    const std::string png =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAE0lEQVR4nGP4z8DwHwyBNAg0AABJSQl4KKDbdwAAAABJRU5ErkJg"
        "gg==";
    const std::string gzippedPng =
        "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0kwgzMEGJIu28aoAKWFPF8eQijnJP84f+"
        "CDP02jCYcLA4OnJWaGx4HY5UJrB09XPZZ1T"
        "QhMA13CQ3UwAAAA=";
    const std::string plain =
        readParticleConfig(with(fountain(), {{"textureImageData", png}}), "x").textureImage;
    // A PNG file begins with a non-text byte followed by these three letters, hence the offset of
    // 1. The assert comes first because the last check reuses these bytes as its input.
    ASSERT_EQ(plain.substr(1, 3), "PNG");
    EXPECT_EQ(readParticleConfig(with(fountain(), {{"textureImageData", gzippedPng}}), "x")
                  .textureImage.substr(1, 3),
              "PNG");
    // The third form is a data value holding the raw bytes instead of text; it must come through
    // unchanged.
    EXPECT_EQ(
        readParticleConfig(with(fountain(), {{"textureImageData", Value::data(plain)}}), "x").textureImage,
        plain);
}

}  // namespace
}  // namespace tide
