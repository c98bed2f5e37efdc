// ParticleSystemQuad in a running scene: loading, living by the director's clock, placing
// and drawing its particles.
#include "render/particle_system.h"

#include <gtest/gtest.h>

#include "backends/png_jpeg_codec.h"
#include "base/random.h"
#include "engine_fixture.h"
#include "log_capture.h"
#include "particle_lists.h"
#include "platform/property_list.h"
#include "recording_renderer.h"
#include "scene/layer.h"

namespace tide {
namespace {

// Still particles, 20 a second, each living one second, for 0.5 s.
ValueMap sparkle() {
    // Emission for 0.5 s at 20 a second gives ten particles in all, well below the cap of 40. The
    // finish size of -1 keeps them at size 10.
    return {{"maxParticles", 40},
            {"particleLifespan", 1.0},
            {"emissionRate", 20.0},
            {"duration", 0.5},
            {"speed", 0.0},
            {"startParticleSize", 10.0},
            {"finishParticleSize", -1.0},
            {"textureFileName", "dot.png"}};
}

// The mean of the four corners is the centre however the quad is turned or scaled.
Vec2 centreOf(const Quad& quad) {
    return {(quad.bl.x + quad.br.x + quad.tl.x + quad.tr.x) / 4,
            (quad.bl.y + quad.br.y + quad.tl.y + quad.tr.y) / 4};
}

// Runs the engine with a recording renderer and an 8 by 8 "dot.png", so tests can read back each
// quad that a frame of the running scene drew.
class ParticleSystemTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The recorder goes in before any image is loaded, so that it counts every texture the
        // test creates.
        installServices({.renderer = &recorder});
        addImageFile("dot.png", 8, 8);
        scene = runScene();
    }
    void TearDown() override {
        // The engine has to let go of its textures first; whatever the recorder still counts
        // afterwards has leaked. The recorder is a member, so it is still there to ask.
        EngineTest::TearDown();
        EXPECT_EQ(recorder.liveTextures(), 0u);
    }

    ParticleSystemQuad* addSystem(const ValueMap& map, Vec2 position = {100, 100}) {
        ParticleSystemQuad* system = ParticleSystemQuad::create(map, "sparkle.plist");
        system->setPosition(position);
        scene->addChild(system);
        return system;
    }
    // Writing the map out as a property list makes create() go through the whole path of finding,
    // reading and parsing a file.
    void addFile(const std::string& path, const ValueMap& map) {
        files.addFile(path, writePropertyList(map));
    }
    // Each call also moves time on by a frame. The result refers to the recorder's own list, so it
    // changes with later frames.
    const std::vector<testing::RecordingRenderer::Draw>& drawFrame() {
        director.stepFrames(1);
        return recorder.draws;
    }

    testing::RecordingRenderer recorder;
    Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, AFileEmitsAgesAndStopsByTheDirectorsClock) {
    addFile("/sparkle.plist", with(sparkle(), {{"sourcePositionx", 30.0}, {"sourcePositiony", 40.0}}));
    ParticleSystemQuad* system = ParticleSystemQuad::create("sparkle.plist");
    EXPECT_EQ(system->getPosition(), (Vec2{30, 40})) << "the file's source position places the emitter";
    scene->addChild(system);
    struct Checkpoint {
        int frame;
        std::size_t atLeast, atMost;
        bool active;
    };
    // Sixty frames make a second. Frame 80 is at 1.33 s, so only those born after 0.33 s remain,
    // about four. The last birth is at 0.5 s, so by frame 100, at 1.67 s, all have died.
    const Checkpoint checkpoints[] = {
        {15, 4, 5, true},     // a quarter second: 5 born
        {45, 10, 10, false},  // the half second of emission is over: all 10 born, none dead
        {80, 3, 6, false},    // those born first have lived their second
        {100, 0, 0, false},
    };
    int frame = 0;
    for (const Checkpoint& c : checkpoints) {
        director.stepFrames(c.frame - frame);
        frame = c.frame;
        EXPECT_GE(system->getParticleCount(), c.atLeast) << "frame " << c.frame;
        EXPECT_LE(system->getParticleCount(), c.atMost) << "frame " << c.frame;
        EXPECT_EQ(system->isActive(), c.active) << "frame " << c.frame;
    }
    EXPECT_EQ(system->getParent(), scene) << "without auto-removal it stays";
}

TEST_F(ParticleSystemTest, MissingOrMalformedFilesGiveASystemThatDoesNothing) {
    // The first list breaks off in the middle; the second is well formed but has no settings in
    // it.
    files.addFile("/broken.plist", "<plist><dict><key>maxParticles</key>");
    files.addFile("/empty.plist", writePropertyList(ValueMap{}));
    for (const char* name : {"missing.plist", "broken.plist", "empty.plist"}) {
        LogCapture log;
        ParticleSystemQuad* system = ParticleSystemQuad::create(name);
        ASSERT_NE(system, nullptr) << name;
        scene->addChild(system);
        EXPECT_TRUE(log.has(LogLevel::Error, {name})) << name << "\n" << log.all();
        EXPECT_FALSE(system->isActive()) << name;
        drawFrame();
        // A reset must not wake a system that has nothing to emit. In the 30 frames that follow, a
        // working list would have produced about ten particles.
        system->resetSystem();
        director.stepFrames(30);
        EXPECT_EQ(system->getParticleCount(), 0u) << name;
        EXPECT_TRUE(drawFrame().empty()) << name;
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AutoRemovalLeavesTheParentOnceTheLastParticleDied) {
    // The first system is the control: it runs the same list but must stay in the scene.
    ParticleSystemQuad* kept = addSystem(sparkle());
    ParticleSystemQuad* removed = addSystem(sparkle());
    removed->setAutoRemoveOnFinish(true);
    // Leaving the parent may drop the last reference, and the parent is still read afterwards.
    RefPtr<ParticleSystemQuad> watch(removed);
    // At one second emission has been over for half a second, but the first particle, born at
    // about 0.05 s, has not quite reached its end.
    director.stepFrames(60);
    EXPECT_EQ(removed->getParent(), scene) << "stopped, but particles still fly";
    director.stepFrames(40);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(kept->getParent(), scene);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhetherParticlesFollowTheEmitter) {
    struct Case {
        ParticleSystemQuad::PositionType type;
        Vec2 afterEmitterMoved, afterParentMoved;
    };
    // The emitter moves from x 100 to 300, then its parent moves up by 50. FREE particles ignore
    // both moves, RELATIVE ones follow only the parent and GROUPED ones follow both.
    const Case cases[] = {
        {ParticleSystemQuad::PositionType::FREE, {100, 100}, {100, 100}},
        {ParticleSystemQuad::PositionType::RELATIVE, {100, 100}, {100, 150}},
        {ParticleSystemQuad::PositionType::GROUPED, {300, 100}, {300, 150}},
    };
    for (const Case& c : cases) {
        Layer* parent = Layer::create();
        scene->addChild(parent);
        ParticleSystemQuad* system = ParticleSystemQuad::create(sparkle(), "sparkle.plist");
        system->setPosition(100, 100);
        system->setPositionType(c.type);
        parent->addChild(system);
        // Ten frames give about three births before the move. The front quad is one of those; a
        // particle born later would start at the new place and prove nothing.
        director.stepFrames(10);
        system->setPosition(300, 100);
        ASSERT_FALSE(drawFrame().empty());
        Vec2 centre = centreOf(recorder.draws.front().quad);
        EXPECT_NEAR(centre.x, c.afterEmitterMoved.x, 0.01f);
        EXPECT_NEAR(centre.y, c.afterEmitterMoved.y, 0.01f);
        parent->setPosition(0, 50);
        centre = centreOf(drawFrame().front().quad);
        EXPECT_NEAR(centre.x, c.afterParentMoved.x, 0.01f);
        EXPECT_NEAR(centre.y, c.afterParentMoved.y, 0.01f);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ParticlesGoOutInOneBatchSizedByEndSizeAndScale) {
    ParticleSystemQuad* system = addSystem(with(sparkle(), {{"particleLifespan", 2.0}}));
    // This replaces the list's finish size of -1, so the particles now grow by 10 a second.
    system->setEndSize(30);  // 10 to 30 over two seconds
    system->setScale(2);
    director.stepFrames(61);  // the first particle, born on the third frame, is then a second old
    const auto& draws = drawFrame();
    // One draw call covers them all, while the recorder still lists a quad for each particle.
    ASSERT_EQ(recorder.lastFrameStats().drawCalls, 1u);
    ASSERT_EQ(draws.size(), system->getParticleCount());
    EXPECT_EQ(draws.front().texture, director.getTextureCache().addImage("dot.png")->getName());
    EXPECT_EQ(draws.front().blend, BlendFunc::ALPHA);
    // Size 20 at a second old, drawn twice as large.
    const Quad& first = draws.front().quad;
    // One frame of growth changes the drawn width by about 0.33, so the tolerance of 0.5 absorbs
    // being a frame off.
    EXPECT_NEAR(first.br.x - first.bl.x, 40.0f, 0.5f);
    EXPECT_NEAR(first.tl.y - first.bl.y, 40.0f, 0.5f);
}

TEST_F(ParticleSystemTest, TheSameSeedDrawsTheSameParticles) {
    const ValueMap scattered =
        with(sparkle(), {{"angleVariance", 180.0}, {"speed", 60.0}, {"speedVariance", 50.0}});
    auto centresAfterSeed = [&](uint64_t seed) {
        // The system draws its own seed from the shared generator, so seeding has to come before
        // it is created.
        seedRandom(seed);
        ParticleSystemQuad* system = addSystem(scattered);
        director.stepFrames(20);
        std::vector<float> centres;
        for (const auto& draw : drawFrame())
            centres.insert(centres.end(), {centreOf(draw.quad).x, centreOf(draw.quad).y});
        // Without the removal the next run's frame would also contain this system's quads.
        system->removeFromParent();
        return centres;
    };
    EXPECT_EQ(centresAfterSeed(3), centresAfterSeed(3));
    EXPECT_NE(centresAfterSeed(3), centresAfterSeed(4));
}

TEST_F(ParticleSystemTest, TexturesAreFoundByNameBesideTheListOrInsideIt) {
    PngJpegCodec png;
    // These tests need real PNG bytes decoded, so an actual codec takes over the image service.
    installServices({.images = &png});
    // Two by two pixels of four bytes make 16. The width of 2 also tells this image from the 8
    // wide "dot.png".
    Image white{2, 2, std::vector<uint8_t>(16, 255)};
    std::string pngFile;
    ASSERT_TRUE(png.encode(white, ImageFormat::PNG, pngFile));
    files.addFile("/fx/star.png", pngFile);
    // The only search path is the root, so "star.png" can be found only by looking in the list's
    // own folder.
    files.setSearchPaths({"/"});
    addFile("/fx/beside.plist", with(sparkle(), {{"textureFileName", "star.png"}}));
    const std::string embedded =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAE0lEQVR4nGP4z8DwHwyBNAg0AABJSQl4KKDbdwAAAABJRU5ErkJg"
        "gg==";
    // The named file doesn't exist, so a texture 2 pixels wide can only have come from the
    // embedded data.
    addFile("/inside.plist",
            with(sparkle(), {{"textureFileName", "nowhere.png"}, {"textureImageData", embedded}}));
    addFile("/lost.plist", with(sparkle(), {{"textureFileName", "lost.png"}}));

    EXPECT_EQ(ParticleSystemQuad::create("fx/beside.plist")->getTexture()->getPixelsWide(), 2);
    EXPECT_EQ(ParticleSystemQuad::create("inside.plist")->getTexture()->getPixelsWide(), 2);
    LogCapture log;
    ParticleSystemQuad* lost = ParticleSystemQuad::create("lost.plist");
    // A texture that can't be found is replaced by an empty one, not by null.
    EXPECT_TRUE(lost->getTexture()->isEmpty());
    EXPECT_TRUE(log.has(LogLevel::Error, {"lost.png"})) << log.all();
    scene->addChild(lost);
    // The first birth is due by the third frame, so after five the empty drawing is down to the
    // texture, not to a lack of particles.
    director.stepFrames(5);
    EXPECT_TRUE(drawFrame().empty()) << "particles without a texture draw nothing";
}

}  // namespace
}  // namespace tide
