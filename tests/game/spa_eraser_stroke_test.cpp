// The mask brush's eraser: a stroke's stamps drawn in one batch are the very quads that one
// sprite a stamp would draw, so the snapshot loses the same alpha.
#include <gtest/gtest.h>

#include <vector>

#include "Phase5EraserStroke.h"
#include "engine/engine_fixture.h"
#include "engine/recording_renderer.h"
#include "render/render_texture.h"
#include "scene/sprite.h"

namespace spa_test {
namespace {

using tide::Vec2;

// Runs a stroke's stamps through two routes and compares what reaches the renderer. The fixture
// puts a recorder in as the renderer service and sets up a picture to erase from and a dot that
// carries the eraser's scale, opacity and blend. drawsOf brackets one piece of painting and hands
// back just its draws, so both routes can be compared quad by quad. The second test checks how a
// segment is split into stamps and that they leave in one draw call.
class EraserStrokeTest : public tide::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tide::installServices({.renderer = &recorder});
        addImageFile("White_Dot.png", 96, 96);
        picture = tide::RenderTexture::create(768, 1024);
        // The fixture holds its own reference to the picture, and below to the dot, until TearDown
        // gives them back.
        picture->retain();
        dot = tide::Sprite::create("White_Dot.png");
        dot->retain();
        // The source adds nothing and the picture keeps 1 - alpha of itself. At opacity 200 a
        // solid texel of the dot leaves 55/255, about 22%, and a second stamp over it about 5%.
        dot->setBlendFunc({tide::blend::ZERO, tide::blend::ONE_MINUS_SRC_ALPHA});
        dot->setScale(1.25f);
        dot->setOpacity(200);
    }
    void TearDown() override {
        dot->release();
        picture->release();
        EngineTest::TearDown();
    }

    // The draws into the picture that `paint` makes.
    template <class Paint>
    std::vector<tide::testing::RecordingRenderer::Draw> drawsOf(Paint paint) {
        // Cleared first, so the result holds nothing from an earlier call; it is returned as a
        // copy, so the next clear leaves it whole.
        recorder.draws.clear();
        paint();
        return recorder.draws;
    }

    tide::testing::RecordingRenderer recorder;
    tide::RenderTexture* picture = nullptr;
    tide::Sprite* dot = nullptr;
};

// Compared exactly, with no tolerance: the batch has to arrive at the same floats as a sprite
// does.
bool sameVertex(const tide::Vertex& a, const tide::Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

TEST_F(EraserStrokeTest, OneBatchDrawsWhatOneSpriteAStampWould) {
    struct Stamp {
        Vec2 at;
        float degrees;
    };
    // An unturned stamp, one at a fractional place, one just short of a full turn, and one partly
    // outside: the 96-pixel dot at scale 1.25 is 120 wide, so at x = -20 it spans -80 to 40.
    const std::vector<Stamp> stamps = {{{100, 200}, 0}, {{101.5f, 200.7f}, 37}, {{400, 900}, 359}, {{-20, 5}, 180}};

    auto onePerStamp = drawsOf([&] {
        for (const Stamp& stamp : stamps) {
            tide::Sprite* sprite = tide::Sprite::createWithTexture(dot->getTexture());
            sprite->setPosition(stamp.at);
            sprite->setScale(dot->getScaleX(), dot->getScaleY());
            sprite->setRotation(stamp.degrees);
            sprite->setOpacity(dot->getOpacity());
            sprite->setBlendFunc(dot->getBlendFunc());
            // The mask is set on each sprite here but never on the dot, so the stroke has to bring
            // it by itself.
            sprite->setColorMask(tide::ColorMask::ALPHA_ONLY);
            picture->begin();
            sprite->visit();
            picture->end();
        }
    });
    auto batched = drawsOf([&] {
        phase5::EraserStroke stroke(*dot);
        for (const Stamp& stamp : stamps) stroke.stamp(stamp.at, stamp.degrees);
        EXPECT_EQ(stroke.pendingStamps(), stamps.size());
        stroke.eraseFrom(*picture);
        EXPECT_EQ(stroke.pendingStamps(), 0u);
    });

    // Fatal on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(batched.size(), onePerStamp.size());
    for (std::size_t i = 0; i < batched.size(); ++i) {
        const auto& a = batched[i];
        const auto& b = onePerStamp[i];
        EXPECT_EQ(a.texture, b.texture);
        EXPECT_EQ(a.blend, b.blend);
        EXPECT_EQ(a.mask, tide::ColorMask::ALPHA_ONLY);
        EXPECT_EQ(a.mask, b.mask);
        for (auto corner : {&tide::Quad::bl, &tide::Quad::br, &tide::Quad::tl, &tide::Quad::tr}) {
            EXPECT_TRUE(sameVertex(a.quad.*corner, b.quad.*corner)) << "stamp " << i;
        }
    }
}

TEST_F(EraserStrokeTest, SegmentStampsEachWholeUnitFromItsStart) {
    phase5::EraserStroke stroke(*dot);
    int turns = 0;
    // The segment is a 3-4-5 triangle, so its length is 5 and the stamps fall 0, 1, 2, 3 and 4
    // units along. The last is 4/5 of the way, at (12.4, 13.2), and the offset moves it to (32.4,
    // -6.8). The callback runs once a stamp, so the last rotation is 5.
    const int count = stroke.stampSegment({10, 10}, {13, 14}, {20, -20}, [&turns] { return static_cast<float>(++turns); });
    EXPECT_EQ(count, 5);
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(stroke.pendingStamps(), 5u);
    // The last stamp stops a unit short of the segment's end; the dot is left there.
    EXPECT_NEAR(dot->getPositionX(), 10 + 3 * 0.8f + 20, 1e-4);
    EXPECT_NEAR(dot->getPositionY(), 10 + 4 * 0.8f - 20, 1e-4);
    EXPECT_EQ(dot->getRotation(), 5.0f);

    const std::size_t callsBefore = recorder.currentFrameStats().drawCalls;
    auto draws = drawsOf([&] { stroke.eraseFrom(*picture); });
    EXPECT_EQ(draws.size(), 5u);
    EXPECT_EQ(recorder.currentFrameStats().drawCalls, callsBefore + 1) << "one draw call, submitted with the picture";
}

}  // namespace
}  // namespace spa_test
