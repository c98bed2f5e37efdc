/*
 * Checks what sprites ask the renderer to draw, using a recorder in place of a real one. A test
 * sets up a sprite, adds it to the running scene and calls drawFrame(), which steps the director
 * once and hands back the recorded draws with their quads, textures and blend settings. Tests
 * about sizes need no frame and ask the sprite directly.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "recording_renderer.h"
#include "render/texture2d.h"
#include "scene/sprite.h"
#include "scene/sprite_batch_node.h"
#include "scene/sprite_frame.h"

namespace tide {
namespace {

class SpriteTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Installed after the base setup and before any image is loaded, so that textures are made
        // on the recorder and TearDown can count them there.
        installServices({&recorder, nullptr, nullptr, nullptr, nullptr, nullptr});
        addImageFile("shell.png", 40, 20);
        scene = runScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Counted after the base teardown, by which time the scene and the cached textures must
        // have been let go; anything left is a leak.
        EXPECT_EQ(recorder.liveTextures(), 0u);
    }
    // The result refers to the recorder's own list and is no copy, so read it before drawing
    // another frame.
    const std::vector<testing::RecordingRenderer::Draw>& drawFrame() {
        director.stepFrames(1);
        return recorder.draws;
    }

    testing::RecordingRenderer recorder;
    Scene* scene = nullptr;
};

TEST_F(SpriteTest, TakesItsSizeFromTheImageAndDrawsOneQuadAroundItsAnchor) {
    Sprite* sprite = Sprite::create("shell.png");
    sprite->setPosition(100, 200);
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    const auto& draws = drawFrame();
    ASSERT_EQ(draws.size(), 1u);
    const Quad& q = draws[0].quad;
    EXPECT_EQ(draws[0].texture, sprite->getTexture()->getName());
    // The anchor is the middle of the 40 x 20 image, so the quad reaches 20 to each side and 10 up
    // and down from (100, 200).
    EXPECT_EQ((Vec2{q.bl.x, q.bl.y}), (Vec2{80, 190}));
    EXPECT_EQ((Vec2{q.tr.x, q.tr.y}), (Vec2{120, 210}));
    // The image's top-left texel is at (0, 0), so the quad's top edge samples v = 0.
    EXPECT_EQ((Vec2{q.tl.u, q.tl.v}), (Vec2{0, 0}));
    EXPECT_EQ((Vec2{q.br.u, q.br.v}), (Vec2{1, 1}));
}

TEST_F(SpriteTest, AMissingImageGivesAnEmptySpriteThatDrawsNothing) {
    testing::LogCapture logs;
    Sprite* sprite = Sprite::create("lost.png");
    ASSERT_NE(sprite, nullptr);
    // A missing image still gives a texture object, an empty one, so callers need no null check.
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sprite->getTexture()->isEmpty());
    EXPECT_EQ(sprite->getContentSize(), (Size{0, 0}));
    EXPECT_TRUE(sprite->getBoundingBox().isEmpty());
    scene->addChild(sprite);
    EXPECT_TRUE(drawFrame().empty());
    EXPECT_EQ(logs.count("\"lost.png\""), 1u);
}

TEST_F(SpriteTest, TextureRectsFlipsTintAndOpacityShapeTheQuad) {
    // The rect is in pixels of the 40 x 20 image: across it runs from 10 / 40 = 0.25 to 30 / 40 =
    // 0.75, and the flip swaps these two.
    Sprite* sprite = Sprite::create("shell.png", Rect(10, 5, 20, 10));
    sprite->setFlippedX(true);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(100);
    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    sprite->setColorMask(ColorMask::ALPHA_ONLY);
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 10}));

    const auto& draws = drawFrame();
    ASSERT_EQ(draws.size(), 1u);
    const Quad& q = draws[0].quad;
    EXPECT_FLOAT_EQ(q.bl.u, 0.75f);  // flipped: the left edge samples the rect's right edge
    EXPECT_FLOAT_EQ(q.br.u, 0.25f);
    // The rect's y counts down from the top of the image: 5 / 20 = 0.25 at the top edge, 15 / 20 =
    // 0.75 at the bottom.
    EXPECT_FLOAT_EQ(q.tl.v, 0.25f);
    EXPECT_FLOAT_EQ(q.bl.v, 0.75f);
    // Opacity only sets the alpha; the colour is not multiplied by it.
    EXPECT_EQ(q.tr.color, (Color4B{255, 128, 0, 100}));
    EXPECT_EQ(draws[0].blend, BlendFunc::ADDITIVE);
    EXPECT_EQ(draws[0].mask, ColorMask::ALPHA_ONLY);
}

TEST_F(SpriteTest, RenderTargetTexturesShowTheRightWayUp) {
    RenderTargetId target = recorder.createRenderTarget(16, 8);
    Texture2D* texture = Texture2D::createForRenderTarget(target, 16, 8);
    Sprite* sprite = Sprite::createWithTexture(texture);
    scene->addChild(sprite);
    // at() throws when nothing was drawn, where an index would read past the end.
    const Quad& q = drawFrame().at(0).quad;
    EXPECT_EQ((Vec2{q.tl.u, q.tl.v}), (Vec2{0, 1}));  // rows stored bottom first
    EXPECT_EQ((Vec2{q.bl.u, q.bl.v}), (Vec2{0, 0}));
    recorder.deleteRenderTarget(target);
}

TEST_F(SpriteTest, ChangingTheTextureByFileTakesTheNewImagesSize) {
    addImageFile("big.png", 100, 80);
    Sprite* sprite = Sprite::create("shell.png");
    // Setting by file name also resets the rectangle to the whole new image, so the size follows.
    sprite->setTexture("big.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 80}));
    // A texture object swaps the image behind the same rectangle.
    sprite->setTexture(director.getTextureCache().addImage("shell.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 80}));
    // A sprite without a texture has no rectangle to keep, so here a texture object does set the
    // size.
    Sprite* blank = Sprite::create();
    blank->setTexture(director.getTextureCache().addImage("big.png"));
    EXPECT_EQ(blank->getContentSize(), (Size{100, 80}));
    SpriteFrame* frame = SpriteFrame::create("shell.png", Rect(0, 0, 4, 4));
    blank->setSpriteFrame(frame);
    EXPECT_EQ(blank->getTexture(), frame->getTexture());
    EXPECT_EQ(blank->getContentSize(), (Size{4, 4}));
}

TEST_F(SpriteTest, BatchedSpritesOfOneTextureDrawInOneCall) {
    SpriteBatchNode* batch = SpriteBatchNode::create("shell.png", 100);
    for (int i = 0; i < 100; ++i) {
        // The sprites share the batch's texture object, which is what lets their quads go out in
        // one call.
        Sprite* sprite = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 10, 10));
        sprite->setPosition(static_cast<float>(i), 0);
        batch->addChild(sprite);
    }
    scene->addChild(batch);
    drawFrame();
    EXPECT_EQ(recorder.lastFrameStats().quads, 100u);
    EXPECT_EQ(recorder.lastFrameStats().drawCalls, 1u);

    testing::LogCapture logs;
    addImageFile("other.png", 4, 4);
    // A sprite of another texture is turned away with a log line, and the batch keeps its 100
    // children.
    batch->addChild(Sprite::create("other.png"));
    EXPECT_EQ(batch->getChildrenCount(), 100u);
    EXPECT_EQ(logs.count("only sprites of the batch's texture"), 1u);
}

}  // namespace
}  // namespace tide
