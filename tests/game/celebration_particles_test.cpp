/*
 * Asks a ParticleSetup node for bursts through ResetParticle and watches what appears under it as
 * frames pass. The fixture puts the star picture and two particle files in place and hangs the
 * node on the layer; the tests then make requests, step the director, and read the bursts among
 * the node's children and the sounds recorded in `audio`. A request takes effect in a later frame,
 * so frames must be stepped before a burst can be seen. A newer request replaces one still
 * waiting, while running bursts live on until they die out.
 */
#include <gtest/gtest.h>

#include <set>

#include "ParticleSetup.h"
#include "base/random.h"
#include "kit_fixture.h"
#include "platform/property_list.h"
#include "render/particle_system.h"

namespace kit_test {
namespace {

using tide::ParticleSystemQuad;
using tide::Vec2;

// A burst of still stars: `count` a second for `seconds`, each living 0.5 s.
tide::ValueMap burstList(int count, double seconds) {
    // The rate is `count / seconds`, so `count` is the total over the burst: 45 in 0.3 s is 150 a
    // second. Stars born at the end of `seconds` live 0.5 s more, so that burst lasts 0.8 s and
    // the 260-star one 1.7 s.
    return {{"maxParticles", count},     {"particleLifespan", 0.5},        {"emissionRate", count / seconds},
            {"duration", seconds},       {"speed", 0.0},                    {"startParticleSize", 20.0},
            {"finishParticleSize", 12.0}, {"textureFileName", "particle_star.png"}};
}

class Celebration : public StretchedScreen {
protected:
    void SetUp() override {
        StretchedScreen::SetUp();
        addImageFile("particle_star.png", 16, 16);
        files.addFile("/ToolCompleteParticle.plist", tide::writePropertyList(burstList(45, 0.3)));
        files.addFile("/PhaseCompleteParticle.plist", tide::writePropertyList(burstList(260, 1.2)));
        celebration = ParticleSetup::create();
        layer->addChild(celebration, 100);
    }
    std::vector<ParticleSystemQuad*> bursts() const {
        std::vector<ParticleSystemQuad*> found;
        for (const auto& child : celebration->getChildren()) {
            if (auto* burst = dynamic_cast<ParticleSystemQuad*>(child.get())) found.push_back(burst);
        }
        return found;
    }

    ParticleSetup* celebration = nullptr;
};

TEST_F(Celebration, ToolCompleteBurstComesOnTheNextFrameWithItsSound) {
    celebration->ResetParticle(false, {200, 300}, 0.0f);
    EXPECT_TRUE(bursts().empty()) << "burst inside the call";
    EXPECT_TRUE(audio.plays.empty());

    director.stepFrames(1);
    ASSERT_EQ(bursts().size(), 1u);
    ParticleSystemQuad* burst = bursts()[0];
    EXPECT_EQ(burst->getPosition(), (Vec2{200, 300}));
    EXPECT_EQ(burst->getLocalZOrder(), 10000);
    EXPECT_EQ(burst->getScaleX(), kPX);
    EXPECT_EQ(burst->getScaleY(), kPY);
    EXPECT_EQ(burst->getPositionType(), ParticleSystemQuad::PositionType::FREE);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].file, "PARTICLE 1.mp3");
    EXPECT_FALSE(audio.plays[0].loop);

    director.stepFrames(6);
    EXPECT_GT(burst->getParticleCount(), 0u);
}

TEST_F(Celebration, TwoRequestsInOneFrameGiveOneBurstOfTheSecondKindAndPlace) {
    celebration->ResetParticle(false, {200, 300}, 0.0f);
    celebration->ResetParticle(true, {512, 384}, 0.0f);
    // Five frames, not one, so that a first request still waiting would show up as a second burst.
    director.stepFrames(5);
    ASSERT_EQ(bursts().size(), 1u);
    ParticleSystemQuad* burst = bursts()[0];
    EXPECT_EQ(burst->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(burst->getPositionType(), ParticleSystemQuad::PositionType::GROUPED);
    EXPECT_EQ(burst->getScaleX(), kPX);
    EXPECT_EQ(burst->getScaleY(), kPY);
    EXPECT_EQ(burst->getLocalZOrder(), 10000);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].file, "PARTICLE.mp3");
    EXPECT_EQ(celebration->phaseBurst, 1) << "the kind stays after the burst";
}

TEST_F(Celebration, ANewRequestStartsTheDelayAfresh) {
    celebration->ResetParticle(true, {0, 0}, 0.5f);
    stepSeconds(0.3);
    celebration->ResetParticle(false, {100, 100}, 0.5f);
    // At 0.7 s the first request, due at 0.5 s, would have fired; the second is due at 0.3 + 0.5 =
    // 0.8 s.
    stepSeconds(0.4);
    EXPECT_TRUE(bursts().empty()) << "the first delay still ran";
    stepSeconds(0.1);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), (Vec2{100, 100}));
    EXPECT_EQ(audio.plays.size(), 1u);
}

TEST_F(Celebration, EachToolBurstEndsTenToFifteenUnitsWideChosenAnew) {
    tide::seedRandom(7);
    std::set<float> sizes;
    // The file's own end size is 12, so the other values must come from ParticleSetup. Sixty draws
    // make a missing size unlikely, and the fixed seed makes the run repeatable.
    for (int i = 0; i < 60; ++i) {
        celebration->ResetParticle(false, {100, 100}, 0.0f);
        director.stepFrames(1);
        sizes.insert(bursts().back()->getEndSize());
    }
    EXPECT_EQ(sizes, (std::set<float>{10, 11, 12, 13, 14, 15}));
}

TEST_F(Celebration, BurstsOverlapAndLeaveOnceTheyHaveDiedOut) {
    celebration->ResetParticle(false, {100, 100}, 0.0f);
    director.stepFrames(6);
    celebration->ResetParticle(true, {300, 300}, 0.0f);
    director.stepFrames(1);
    EXPECT_EQ(bursts().size(), 2u);
    // The phase burst, begun last, has about 0.7 s left after this step and is gone after the
    // next.
    stepSeconds(1.0);
    EXPECT_EQ(bursts().size(), 1u) << "the 0.8 s tool burst is gone";
    stepSeconds(1.0);
    EXPECT_TRUE(bursts().empty());
}

}  // namespace
}  // namespace kit_test
