/*
 * Checks the helpers that put sprites, particle systems and a pulse effect on a parent node, on a
 * screen whose two axes are scaled by `kPX` and `kPY`. The fixture registers the images and a
 * particle list in memory, the tests build nodes on the shared `layer`, and time passes only when
 * a test steps it. The timed checks therefore count exact frames.
 */
#include <gtest/gtest.h>

#include "NodeBuilders.h"
#include "kit_fixture.h"
#include "platform/property_list.h"
#include "render/particle_system.h"
#include "scene/menu.h"
#include "scene/sprite.h"

namespace kit_test {
namespace {

using tide::Vec2;

class NodeBuilders : public StretchedScreen {
protected:
    void SetUp() override {
        StretchedScreen::SetUp();
        addImageFile("face.png", 400, 500);
        addImageFile("cucumber.png", 60, 60);
        addImageFile("particle_dot.png", 8, 8);
        // At 40 particles a second, 0.1 s yields about 4, well under the maximum of 20 and too
        // early for any to have died after its 0.5 s. A running system is therefore sure to have
        // some when the tests look.
        files.addFile("/steamParticle.plist",
                      tide::writePropertyList(tide::ValueMap{{"maxParticles", 20},
                                                             {"particleLifespan", 0.5},
                                                             {"emissionRate", 40.0},
                                                             {"duration", -1.0},
                                                             {"startParticleSize", 10.0},
                                                             {"textureFileName", "particle_dot.png"}}));
    }
};

TEST_F(NodeBuilders, SpritesOnLayersFillTheirDesignSizeAndOnSpritesKeepScaleOne) {
    tide::Sprite* face = createSprite(layer, "face.png", 384.0f, 512.0f, 3);
    tide::Menu* menu = tide::Menu::create();
    layer->addChild(menu);
    const struct {
        const char* parentName;
        tide::Node* parent;
        // A sprite placed on `face` inherits the screen scale that `face` already carries, so it
        // keeps scale 1; with `kPX` and `kPY` of its own it would be stretched twice.
        Vec2 scale;
    } cases[] = {{"layer", layer, {kPX, kPY}}, {"menu", menu, {kPX, kPY}}, {"sprite", face, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentName);
        tide::Sprite* sprite = createSprite(c.parent, "cucumber.png", Vec2{150, 250}, 7);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), c.parent);
        EXPECT_EQ(sprite->getPosition(), (Vec2{150, 250})) << "the position is taken as it is";
        EXPECT_EQ(sprite->getLocalZOrder(), 7);
        EXPECT_EQ(sprite->getScaleX(), c.scale.x);
        EXPECT_EQ(sprite->getScaleY(), c.scale.y);
    }
    EXPECT_EQ(face->getPosition(), (Vec2{384, 512}));
    EXPECT_EQ(face->getLocalZOrder(), 3);
}

TEST_F(NodeBuilders, NothingToPutANodeOnIsLogged) {
    tide::testing::LogCapture log;
    // A missing parent gives null and exactly one log entry naming the file.
    EXPECT_EQ(createSprite(nullptr, "face.png", 0.0f, 0.0f, 1), nullptr);
    EXPECT_EQ(AddParticle(nullptr, "steamParticle.plist", {}, false, false, 1), nullptr);
    EXPECT_EQ(log.count("\"face.png\""), 1u);
    EXPECT_EQ(log.count("\"steamParticle.plist\""), 1u);
}

TEST_F(NodeBuilders, ParticlesStoppedAtOnceShowNothingUntilRestarted) {
    // The first flag stops the system at once, the second makes it remove itself when finished. It
    // is off here because the test goes on using the pointer after the system has stood empty.
    tide::ParticleSystemQuad* steam = AddParticle(layer, "steamParticle.plist", {100, 200}, true, false, 30);
    ASSERT_NE(steam, nullptr);
    EXPECT_EQ(steam->getParent(), layer);
    EXPECT_EQ(steam->getPosition(), (Vec2{100, 200}));
    EXPECT_EQ(steam->getLocalZOrder(), 30);
    EXPECT_FALSE(steam->isAutoRemoveOnFinish());
    stepSeconds(0.5);
    EXPECT_EQ(steam->getParticleCount(), 0u);
    EXPECT_EQ(steam->getParent(), layer) << "a stopped system stays until it is told to go";
    steam->resetSystem();
    stepSeconds(0.1);
    EXPECT_GT(steam->getParticleCount(), 0u);
}

TEST_F(NodeBuilders, ParticlesLeftRunningEmitAtOnce) {
    tide::ParticleSystemQuad* steam = AddParticle(layer, "steamParticle.plist", {100, 200}, false, true, 30);
    EXPECT_TRUE(steam->isAutoRemoveOnFinish());
    stepSeconds(0.1);
    EXPECT_GT(steam->getParticleCount(), 0u);
}

TEST_F(NodeBuilders, OnePulseCarriesItsTagAndEndsAtTheScreenScale) {
    tide::Sprite* arrow = createSprite(layer, "cucumber.png", 700.0f, 100.0f, 5);
    ScaleInOutEffectOnce(arrow);
    EXPECT_NE(arrow->getActionByTag(5556), nullptr);
    // The pulse peaks at 1.1 times the screen scale after 0.2 s, or 12 frames, and takes as long
    // to return. After 11 more frames it is still running, and the 24th ends it.
    stepSeconds(0.2);
    EXPECT_NEAR(arrow->getScaleX(), 1.1f * kPX, 1e-4f);
    EXPECT_NEAR(arrow->getScaleY(), 1.1f * kPY, 1e-4f);
    director.stepFrames(11);
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 1u) << "a tap now is ignored";
    director.stepFrames(1);
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
    // Compared exactly, unlike the peak: a small remainder left by each pulse would add up over
    // repeated taps.
    EXPECT_EQ(arrow->getScaleX(), kPX);
    EXPECT_EQ(arrow->getScaleY(), kPY);
}

}  // namespace
}  // namespace kit_test
