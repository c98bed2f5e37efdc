// The GL renderer drawn headless and read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/gl_renderer.h"
#include "headless_gl.h"
#include "render/null_renderer.h"

namespace tide {
namespace {

Rgba bytes(Color4F c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A texture of 2 x 2 blocks of 2 x 2 texels: red, green over blue, white. The blocks keep
// linear filtering from mixing colours at the middle of each quarter.
std::vector<uint8_t> quarterTexture() {
    const uint8_t colors[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    std::vector<uint8_t> rgba;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const uint8_t* c = colors[(row / 2) * 2 + column / 2];
            rgba.insert(rgba.end(), c, c + 4);
        }
    }
    return rgba;
}

class GlRendererPixels : public HeadlessGlTest {
protected:
    // The frame pixel under a design point, with the frame stretched over the design size.
    Rgba atDesign(const Picture& frame, Vec2 design, Size designSize) {
        int x = static_cast<int>(design.x * static_cast<float>(frame.width()) / designSize.width);
        int y = static_cast<int>(design.y * static_cast<float>(frame.height()) / designSize.height);
        return frame.at(x, y);
    }

    void fill(RenderTargetId target, int size, Color4F background, BlendFunc blend, ColorMask mask,
              Color4B color) {
        gl().pushTarget(target, Size(float(size), float(size)));
        gl().clear(background);
        Quad quad = quadFor(Rect(0, 0, float(size), float(size)), AffineTransform::identity(), color);
        gl().drawQuads(0, blend, mask, &quad, 1);
        gl().popTarget();
    }
};

TEST_F(GlRendererPixels, TintedRotatedHalfTransparentQuadLandsWhereItsVerticesSay) {
    // A frame of another shape than the design: the design is stretched onto all of it.
    openContext(128, 96);
    const Size design(64, 64);
    gl().setDesignSize(design);
    std::vector<uint8_t> texels = quarterTexture();
    TextureId texture = gl().createTexture(4, 4, texels.data());
    ASSERT_NE(texture, 0u);

    gl().beginFrame();
    const Color4F grey(0.2f, 0.2f, 0.2f, 1.0f);
    gl().clear(grey);
    // 20 x 10 turned a quarter clockwise about its middle, which goes to (40, 24).
    AffineTransform place =
        AffineTransform::rotationClockwise(90).followedBy(AffineTransform::translation(40, 24));
    Quad quad = quadFor(Rect(-10, -5, 20, 10), place, Color4B(255, 128, 255, 128));
    gl().drawQuads(texture, BlendFunc::ALPHA, ColorMask::ALL, &quad, 1);
    gl().endFrame();
    Picture frame = readFrame();

    const float a = 128.0f / 255.0f;
    auto over = [&](float r, float g, float b) {
        return bytes({r * a + grey.r * (1 - a), g * a + grey.g * (1 - a), b * a + grey.b * (1 - a), 1.0f});
    };
    const float half = 128.0f / 255.0f;  // the tint's green
    struct Case {
        Vec2 design;
        Rgba expected;
    };
    const Case cases[] = {
        {{42.5f, 29}, over(1, 0, 0)},     // the texture's top left went to the top right
        {{42.5f, 19}, over(0, half, 0)},  // top right to bottom right
        {{37.5f, 29}, over(0, 0, 1)},     // bottom left to top left
        {{37.5f, 19}, over(1, half, 1)},  // bottom right to bottom left
        {{47, 24}, bytes(grey)},          // inside the unturned rectangle only
        {{40, 36}, bytes(grey)},          // above the turned one
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(pixelNear(atDesign(frame, c.design, design), c.expected, 2))
            << "at " << c.design.x << ", " << c.design.y;
    }
}

TEST_F(GlRendererPixels, LaterQuadsCoverEarlierOnes) {
    gl().beginFrame();
    Quad under = quadFor(Rect(0, 0, 40, 40), AffineTransform::identity(), Color4B(255, 0, 0, 255));
    Quad over = quadFor(Rect(20, 20, 40, 40), AffineTransform::identity(), Color4B(0, 0, 255, 255));
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &under, 1);
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &over, 1);
    gl().endFrame();
    Picture frame = readFrame();
    EXPECT_TRUE(pixelNear(frame.at(10, 10), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(pixelNear(frame.at(30, 30), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(pixelNear(frame.at(50, 10), {0, 0, 0, 255}, 0));
}

TEST_F(GlRendererPixels, AViewportTakesTheDesignAndTheFrameAroundItIsClearedBlack) {
    openContext(40, 30);
    gl().setDesignSize(Size(20, 20));
    // 5 pixels from the left, 4 from the top: 6 from the bottom, as GL counts.
    gl().setViewport(5, 4, 20, 20);
    auto drawFrame = [&] {
        gl().beginFrame();
        Quad all = quadFor(Rect(0, 0, 20, 20), AffineTransform::identity(), Color4B(0, 0, 255, 255));
        Quad lowerLeft = quadFor(Rect(0, 0, 10, 10), AffineTransform::identity(), Color4B(255, 0, 0, 255));
        gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &all, 1);
        gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &lowerLeft, 1);
        gl().endFrame();
        return readFrame();
    };
    Picture frame = drawFrame();
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    struct Case {
        int x, y;  // from the frame's bottom left
        Rgba expected;
    };
    const Case cases[] = {
        {5, 6, red},     {14, 15, red},   {15, 16, blue},  {24, 25, blue},  // the viewport
        {4, 15, black},  {25, 15, black},                                   // the bars at the sides
        {15, 5, black},  {15, 26, black},                                   // below and above
    };
    for (const Case& c : cases) EXPECT_TRUE(pixelNear(frame.at(c.x, c.y), c.expected, 0)) << c.x << ", " << c.y;

    // A new frame size shows the design over the whole frame again.
    gl().setFrameSize(40, 30);
    frame = drawFrame();
    EXPECT_TRUE(pixelNear(frame.at(19, 14), red, 0));
    EXPECT_TRUE(pixelNear(frame.at(20, 15), blue, 0));
    EXPECT_TRUE(pixelNear(frame.at(0, 29), blue, 0));
}

TEST_F(GlRendererPixels, BlendFunctionsComposeColourAndAlpha) {
    struct Case {
        const char* name;
        Color4F target;
        Color4B source;
        BlendFunc blend;
        Color4F expected;
    };
    const BlendFunc premultiplied{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
    const BlendFunc multiply{blend::DST_COLOR, blend::ZERO};
    const BlendFunc erase{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};
    // clang-format off
    const Case cases[] = {
        // Straight "over": colour mixes by the source alpha; alpha becomes a + dst·(1 − a).
        {"over opaque",      {0.2f, 0.4f, 0.6f, 1},    {255, 0, 0, 128},     BlendFunc::ALPHA,    {0.6f, 0.2f, 0.3f, 1}},
        {"over transparent", {0, 0, 0, 0},             {255, 128, 0, 128},   BlendFunc::ALPHA,    {0.5f, 0.25f, 0, 0.5f}},
        {"over half",        {0, 0, 1, 0.5f},          {255, 0, 0, 128},     BlendFunc::ALPHA,    {0.5f, 0, 0.5f, 0.75f}},
        {"additive",         {0.2f, 0.2f, 0.2f, 0.5f}, {128, 128, 128, 128}, BlendFunc::ADDITIVE, {0.45f, 0.45f, 0.45f, 1}},
        {"replace",          {0.2f, 0.2f, 0.2f, 1},    {0, 255, 0, 64},      BlendFunc::DISABLE,  {0, 1, 0, 0.25f}},
        {"premultiplied",    {0, 0, 1, 1},             {128, 0, 0, 128},     premultiplied,       {0.5f, 0, 0.5f, 1}},
        {"multiply",         {0.5f, 1, 1, 1},          {255, 128, 0, 255},   multiply,            {0.5f, 0.5f, 0, 1}},
        {"erase",            {0.8f, 0.4f, 0.2f, 1},    {255, 255, 255, 191}, erase,               {0.2f, 0.1f, 0.05f, 0.25f}},
    };
    // clang-format on
    RenderTargetId target = gl().createRenderTarget(4, 4);
    ASSERT_NE(target, 0u);
    for (const Case& c : cases) {
        fill(target, 4, c.target, c.blend, ColorMask::ALL, c.source);
        EXPECT_TRUE(pixelNear(read(target, 4, 4).at(1, 1), bytes(c.expected), 2)) << c.name;
    }
}

TEST_F(GlRendererPixels, EraseStampScalesAlphaAndLeavesColour) {
    RenderTargetId target = gl().createRenderTarget(16, 16);
    const Color4F snapshot(0.8f, 0.4f, 0.2f, 1.0f);
    gl().pushTarget(target, Size(16, 16));
    gl().clear(snapshot);
    const BlendFunc erase{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};
    // The stamp's alpha comes from its texture, as a soft dot's does.
    std::vector<uint8_t> dot(4 * 4 * 4, 255);
    for (std::size_t i = 3; i < dot.size(); i += 4) dot[i] = 191;
    TextureId stamp = gl().createTexture(4, 4, dot.data());
    Quad left = quadFor(Rect(0, 0, 8, 16), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    gl().drawQuads(stamp, erase, ColorMask::ALPHA_ONLY, &left, 1);
    Picture once = read(target, 16, 16);
    gl().drawQuads(stamp, erase, ColorMask::ALPHA_ONLY, &left, 1);
    // The next ordinary draw writes colour again.
    Quad right = quadFor(Rect(12, 0, 4, 16), AffineTransform::identity(), Color4B(0, 0, 255, 255));
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &right, 1);
    gl().popTarget();
    Picture twice = read(target, 16, 16);

    const Rgba colour = bytes(snapshot);
    EXPECT_TRUE(pixelNear(once.at(4, 8), {colour.r, colour.g, colour.b, 64}, 1));
    EXPECT_TRUE(pixelNear(twice.at(4, 8), {colour.r, colour.g, colour.b, 16}, 1));
    EXPECT_TRUE(pixelNear(twice.at(10, 8), colour, 0)) << "outside the stamp nothing changes";
    EXPECT_TRUE(pixelNear(twice.at(14, 8), {0, 0, 255, 255}, 0));
}

TEST_F(GlRendererPixels, QuadsGoOutInAsFewDrawCallsAsWhatTheyCoverAndSampleIsWorth) {
    openContext(256, 256);
    std::vector<uint8_t> white(4, 255);
    std::vector<BatchState> textures;
    for (int i = 0; i < 9; ++i) textures.push_back({gl().createTexture(1, 1, white.data()), BlendFunc::ALPHA, ColorMask::ALL});
    const std::vector<BatchState> eight(textures.begin(), textures.begin() + 8);
    const BatchState one = textures[0];
    const BatchState other = textures[1];
    const BatchState additive{one.texture, BlendFunc::ADDITIVE, ColorMask::ALL};
    const BatchState alphaOnly{one.texture, BlendFunc::ALPHA, ColorMask::ALPHA_ONLY};
    // Quad i is drawn with states[(i / run) % states.size()], sides[i % sides.size()] units
    // square and turned; all of them over the same spot of the 256 x 256 frame, or `apart`,
    // each in a square of its own (four to a row), or `off` the frame.
    enum class Where { Together, Apart, Off };
    struct Case {
        const char* name;
        std::size_t quads;
        std::vector<BatchState> states;
        std::size_t run;
        std::size_t drawCalls;
        std::vector<float> sides = {2};
        Where where = Where::Together;
        std::size_t drawn = quads;
    };
    const Case cases[] = {
        {"one texture", 1000, {one}, 1, 1},
        // Small quads on top of each other: one draw sampling their textures beats a draw each.
        {"textures alternate", 1000, {one, other}, 1, 1},
        {"textures in runs", 1000, {one, other}, 250, 1},
        {"eight textures interleave", 1000, eight, 1, 1},
        // Each draw takes eight quads before the ninth texture finds no slot.
        {"nine textures interleave", 90, textures, 1, 12},
        {"blends alternate", 10, {one, additive}, 1, 10},
        {"masks alternate", 10, {one, alphaOnly}, 1, 10},
        // Submitted as they make a part of kMaxPendingQuads.
        {"more than a batch waits for", 40000, {one}, 1, 10},
        {"large quads of one texture", 10, {one}, 1, 1, {100}},
        {"large quads keep to their own texture", 10, {one, other}, 1, 10, {100}},
        // Small, small, large: [0 1] [2] [3 4] [5] [6 7] [8].
        {"a large quad among small ones of other textures", 9, {one, other, textures[2]}, 1, 6, {2, 2, 100}},
        // Quads that cover nothing in common change places: a draw a texture, or a blend.
        {"textures alternate apart", 16, {one, other}, 1, 2, {40}, Where::Apart},
        {"four textures interleave apart", 16, {one, other, textures[2], textures[3]}, 1, 4, {40}, Where::Apart},
        {"blends alternate apart", 16, {one, additive}, 1, 2, {40}, Where::Apart},
        {"no area", 10, {one, other}, 1, 0, {0}, Where::Together, 0},
        {"outside the frame", 10, {one, other}, 1, 0, {6}, Where::Off, 0},
    };
    NullRenderer null;
    null.setFrameSize(256, 256);
    for (const Case& c : cases) {
        for (Renderer* renderer : {static_cast<Renderer*>(&gl()), static_cast<Renderer*>(&null)}) {
            renderer->beginFrame();
            for (std::size_t i = 0; i < c.quads; ++i) {
                const BatchState& state = c.states[(i / c.run) % c.states.size()];
                const float side = c.sides[i % c.sides.size()];
                const Vec2 at = c.where == Where::Apart ? Vec2{float(i % 4) * 60 + 30, float(i / 4) * 60 + 30}
                                : c.where == Where::Off ? Vec2{-20, 30}
                                                        : Vec2{};
                Quad quad = quadFor(Rect(-side / 2, -side / 2, side, side),
                                    AffineTransform::rotationClockwise(30).followedBy(AffineTransform::translation(at.x, at.y)),
                                    Color4B(255, 255, 255, 128));
                renderer->drawQuads(state.texture, state.blend, state.mask, &quad, 1);
            }
            renderer->endFrame();
            EXPECT_EQ(renderer->lastFrameStats().drawCalls, c.drawCalls)
                << c.name << (renderer == &null ? " (null renderer)" : "");
            EXPECT_EQ(renderer->lastFrameStats().quads, c.drawn) << c.name;
        }
    }
    // Handed over in one call, more quads than a draw call holds.
    const std::vector<Quad> many(40000, quadFor(Rect(-1, -1, 2, 2), AffineTransform::translation(30, 30), Color4B(255, 255, 255, 128)));
    for (Renderer* renderer : {static_cast<Renderer*>(&gl()), static_cast<Renderer*>(&null)}) {
        renderer->beginFrame();
        renderer->drawQuads(one.texture, one.blend, one.mask, many.data(), many.size());
        renderer->endFrame();
        EXPECT_EQ(renderer->lastFrameStats().drawCalls, 3u) << (renderer == &null ? "null renderer" : "GL");
    }
}

TEST_F(GlRendererPixels, TexturesSharingADrawCallShowTheSamePixelsAsDrawnOneByOne) {
    openContext(96, 96);
    // Half-transparent textures of different colours, then the white of "no texture".
    const uint8_t colours[7][4] = {{255, 0, 0, 200},   {0, 255, 0, 160},   {0, 0, 255, 220}, {255, 255, 0, 128},
                                   {0, 255, 255, 255}, {255, 0, 255, 96}, {128, 64, 32, 240}};
    std::vector<TextureId> textures;
    for (const auto& colour : colours) {
        std::vector<uint8_t> texels;
        for (int i = 0; i < 4; ++i) texels.insert(texels.end(), colour, colour + 4);
        textures.push_back(gl().createTexture(2, 2, texels.data()));
    }
    textures.push_back(0);
    // Overlapping turned quads, textures cycling quad by quad, drawn with or without a flush
    // after each.
    auto drawFrame = [&](std::size_t textureCount, bool oneByOne) {
        gl().beginFrame();
        for (int i = 0; i < 40; ++i) {
            AffineTransform place = AffineTransform::rotationClockwise(float(i * 17))
                                        .followedBy(AffineTransform::translation(float(10 + (i * 7) % 70), float(10 + (i * 11) % 70)));
            Quad quad = quadFor(Rect(-3, -3, 6, 6), place, Color4B(255, uint8_t(255 - i * 4), 255, uint8_t(128 + i * 3)));
            gl().drawQuads(textures[std::size_t(i) % textureCount], BlendFunc::ALPHA, ColorMask::ALL, &quad, 1);
            if (oneByOne) gl().flush();
        }
        gl().endFrame();
        return readFrame();
    };
    // Two, three and eight textures take the two-, four- and eight-texture programs.
    for (std::size_t textureCount : {2u, 3u, 8u}) {
        const Picture batched = drawFrame(textureCount, false);
        EXPECT_EQ(gl().lastFrameStats().drawCalls, 1u) << textureCount << " textures";
        const Picture oneByOne = drawFrame(textureCount, true);
        EXPECT_EQ(gl().lastFrameStats().drawCalls, 40u);
        EXPECT_TRUE(batched.bytes() == oneByOne.bytes()) << textureCount << " textures";
    }
}

TEST_F(GlRendererPixels, QuadsThatChangePlacesShowTheSamePixelsAsDrawnInTheirOrder) {
    openContext(128, 128);
    // Four textures of 8 x 8 texels, each a gradient of its own colour and coverage.
    std::vector<TextureId> textures;
    for (int t = 0; t < 4; ++t) {
        std::vector<uint8_t> texels;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                texels.insert(texels.end(), {uint8_t(t * 60 + x * 20), uint8_t(255 - y * 30), uint8_t(t * 80), uint8_t(100 + x * 15 + y)});
            }
        }
        textures.push_back(gl().createTexture(8, 8, texels.data()));
    }
    // Large turned quads, textures cycling quad by quad, some apart and some overlapping
    // the ones before, in one frame or with a flush after each.
    auto drawFrame = [&](bool oneByOne) {
        gl().beginFrame();
        for (int i = 0; i < 60; ++i) {
            AffineTransform place = AffineTransform::rotationClockwise(float(i * 23))
                                        .followedBy(AffineTransform::translation(float(8 + (i * 37) % 112), float(8 + (i * 53) % 112)));
            Quad quad = quadFor(Rect(-10, -10, 20, 20), place, Color4B(255, uint8_t(255 - i * 3), 255, uint8_t(120 + i * 2)));
            gl().drawQuads(textures[std::size_t(i) % textures.size()], BlendFunc::ALPHA, ColorMask::ALL, &quad, 1);
            if (oneByOne) gl().flush();
        }
        gl().endFrame();
        return readFrame();
    };
    const Picture batched = drawFrame(false);
    const std::size_t drawCalls = gl().lastFrameStats().drawCalls;
    EXPECT_LT(drawCalls, 60u) << "quads apart share a draw";
    EXPECT_GT(drawCalls, 4u) << "quads over others of other textures keep their order";
    EXPECT_TRUE(batched.bytes() == drawFrame(true).bytes());
}

TEST_F(GlRendererPixels, WorkHandedOverInPartsShowsTheSamePixelsAsAtTheFramesEnd) {
    openContext(96, 96);
    std::vector<TextureId> textures;
    for (int t = 0; t < 2; ++t) {
        std::vector<uint8_t> texels;
        for (int i = 0; i < 16; ++i) texels.insert(texels.end(), {uint8_t(200 - t * 150), uint8_t(i * 16), uint8_t(t * 200), uint8_t(110 + i * 9)});
        textures.push_back(gl().createTexture(4, 4, texels.data()));
    }
    // Overlapping turned quads in runs of 23 of one texture, so that a part ends after one
    // draw, after several, or with quads of the draw beyond it.
    auto drawFrame = [&](std::size_t handOver) {
        gl().setHandOverQuads(handOver);
        gl().beginFrame();
        for (int run = 0; run < 12; ++run) {
            std::vector<Quad> quads;
            for (int i = run * 23; i < run * 23 + 23; ++i) {
                AffineTransform place = AffineTransform::rotationClockwise(float(i * 29))
                                            .followedBy(AffineTransform::translation(float(6 + (i * 37) % 84), float(6 + (i * 53) % 84)));
                quads.push_back(quadFor(Rect(-8, -8, 16, 16), place, Color4B(255, uint8_t(255 - i % 200), 255, uint8_t(90 + i % 160))));
            }
            gl().drawQuads(textures[std::size_t(run) % 2], BlendFunc::ALPHA, ColorMask::ALL, quads.data(), quads.size());
        }
        gl().endFrame();
        return readFrame();
    };
    const Picture whole = drawFrame(0);
    for (std::size_t handOver : {1u, 7u, 23u, 100u}) {
        EXPECT_TRUE(drawFrame(handOver).bytes() == whole.bytes()) << "handed over every " << handOver << " quads";
    }
}

TEST_F(GlRendererPixels, OpaquePicturesReplaceWhatIsUnderThemAsBlendingWould) {
    // An opaque picture, and the same pixels in a render target, which the renderer cannot
    // know to be opaque and so blends.
    std::vector<uint8_t> texels;
    for (int i = 0; i < 16; ++i) texels.insert(texels.end(), {uint8_t(i * 16), uint8_t(255 - i * 9), uint8_t(i * 5), 255});
    TextureId picture = gl().createTexture(4, 4, texels.data());
    RenderTargetId copy = gl().createRenderTarget(4, 4);
    gl().pushTarget(copy, Size(4, 4));
    gl().clear(Color4F(0, 0, 0, 0));
    // Upside down, so that the target's texture, stored bottom row first, shows it upright.
    Quad whole = quadFor(Rect(0, 0, 4, 4), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    for (Vertex* v : {&whole.bl, &whole.br, &whole.tl, &whole.tr}) v->v = 1.0f - v->v;
    gl().drawQuads(picture, BlendFunc::DISABLE, ColorMask::ALL, &whole, 1);
    gl().popTarget();
    std::vector<uint8_t> bottomRowFirst;
    for (int row = 3; row >= 0; --row) bottomRowFirst.insert(bottomRowFirst.end(), texels.begin() + row * 16, texels.begin() + row * 16 + 16);
    ASSERT_TRUE(read(copy, 4, 4).bytes() == bottomRowFirst) << "the target holds the picture's pixels as its texture does";
    // Tinted and turned over a background, at full opacity and at a little less, into the
    // frame and into a transparent target.
    RenderTargetId target = gl().createRenderTarget(64, 64);
    auto drawWith = [&](TextureId texture, RenderTargetId into) {
        if (into == 0) {
            gl().beginFrame();
        } else {
            gl().pushTarget(into, Size(64, 64));
            gl().clear(Color4F(0, 0, 0, 0));
        }
        Quad under = quadFor(Rect(0, 0, 64, 32), AffineTransform::identity(), Color4B(40, 90, 200, 160));
        gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &under, 1);
        for (int i = 0; i < 6; ++i) {
            AffineTransform place = AffineTransform::rotationClockwise(float(i * 31))
                                        .followedBy(AffineTransform::translation(float(10 + i * 9), float(12 + i * 7)));
            Quad quad = quadFor(Rect(-9, -9, 18, 18), place, Color4B(255, uint8_t(200 + i * 10), 180, i % 2 ? 255 : 250));
            gl().drawQuads(texture, BlendFunc::ALPHA, ColorMask::ALL, &quad, 1);
        }
        if (into == 0) {
            gl().endFrame();
            return readFrame();
        }
        gl().popTarget();
        return read(into, 64, 64);
    };
    const TextureId blended = gl().renderTargetTexture(copy);
    EXPECT_TRUE(drawWith(picture, 0).bytes() == drawWith(blended, 0).bytes()) << "into the frame";
    EXPECT_TRUE(drawWith(picture, target).bytes() == drawWith(blended, target).bytes()) << "into a transparent target";
}

TEST_F(GlRendererPixels, RenderTargetsHaveTheirOwnProjectionAndReadTopRowFirst) {
    // 32 x 16 pixels showing 16 x 8 points.
    RenderTargetId target = gl().createRenderTarget(32, 16);
    gl().pushTarget(target, Size(16, 8));
    gl().clear(Color4F(0, 0, 0, 0));
    Quad top = quadFor(Rect(0, 4, 4, 4), AffineTransform::identity(), Color4B(255, 0, 0, 255));
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &top, 1);
    gl().popTarget();

    Picture picture(32, 16);
    ASSERT_TRUE(gl().readPixels(target, 32, 16, picture.data()));
    const uint8_t* firstRow = picture.data();
    EXPECT_EQ(firstRow[0], 255) << "row 0 of the read is the top";
    EXPECT_TRUE(pixelNear(picture.at(7, 15), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(pixelNear(picture.at(8, 15), {0, 0, 0, 0}, 0));
    EXPECT_TRUE(pixelNear(picture.at(7, 7), {0, 0, 0, 0}, 0));

    // The target's texture holds its rows bottom first: drawn with the image's usual
    // coordinates it shows upside down, with v flipped it shows upright.
    gl().beginFrame();
    Quad plain = quadFor(Rect(0, 0, 32, 16), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    Quad flipped = quadFor(Rect(0, 32, 32, 16), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    for (Vertex* v : {&flipped.bl, &flipped.br, &flipped.tl, &flipped.tr}) v->v = 1.0f - v->v;
    gl().drawQuads(gl().renderTargetTexture(target), BlendFunc::ALPHA, ColorMask::ALL, &plain, 1);
    gl().drawQuads(gl().renderTargetTexture(target), BlendFunc::ALPHA, ColorMask::ALL, &flipped, 1);
    gl().endFrame();
    Picture frame = readFrame();
    EXPECT_TRUE(pixelNear(frame.at(2, 2), {255, 0, 0, 255}, 0)) << "plain: the top went to the bottom";
    EXPECT_TRUE(pixelNear(frame.at(2, 32 + 14), {255, 0, 0, 255}, 0)) << "flipped: the top stays on top";
    EXPECT_TRUE(pixelNear(frame.at(2, 32 + 2), {0, 0, 0, 255}, 0));
}

TEST_F(GlRendererPixels, AFrameIsClearedToOpaqueBlackHoweverItBegins) {
    RenderTargetId target = gl().createRenderTarget(8, 8);
    const Color4B white(255, 255, 255, 255);
    // After a frame that leaves white everywhere, frames that draw into a target before
    // anything else, then into a corner of the frame or nothing of it, read when they end or
    // before.
    struct Case {
        const char* name;
        bool drawsIntoFrame;
        bool readBeforeTheEnd;
    };
    const Case cases[] = {{"a corner drawn", true, false}, {"nothing drawn", false, false}, {"read before the end", false, true}};
    for (const Case& c : cases) {
        gl().beginFrame();
        Quad all = quadFor(Rect(0, 0, 64, 64), AffineTransform::identity(), white);
        gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &all, 1);
        gl().endFrame();
        gl().beginFrame();
        gl().pushTarget(target, Size(8, 8));
        gl().clear(Color4F(0, 1, 0, 1));
        Quad inTarget = quadFor(Rect(0, 0, 4, 4), AffineTransform::identity(), white);
        gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &inTarget, 1);
        gl().popTarget();
        Quad corner = quadFor(Rect(0, 0, 8, 8), AffineTransform::identity(), Color4B(0, 0, 255, 255));
        if (c.drawsIntoFrame) gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &corner, 1);
        Picture frame(64, 64);
        if (c.readBeforeTheEnd) {
            ASSERT_TRUE(gl().readPixels(0, 64, 64, frame.data()));
        }
        gl().endFrame();
        if (!c.readBeforeTheEnd) frame = readFrame();
        EXPECT_TRUE(pixelNear(frame.at(40, 40), {0, 0, 0, 255}, 0)) << c.name;
        if (c.drawsIntoFrame) {
            EXPECT_TRUE(pixelNear(frame.at(2, 2), {0, 0, 255, 255}, 0)) << c.name;
        }
        EXPECT_TRUE(pixelNear(read(target, 8, 8).at(6, 1), {0, 255, 0, 255}, 0)) << c.name;
    }
}

TEST_F(GlRendererPixels, NestedTargetsReturnToTheOuterOne) {
    RenderTargetId outer = gl().createRenderTarget(8, 8);
    RenderTargetId inner = gl().createRenderTarget(8, 8);
    gl().pushTarget(outer, Size(8, 8));
    gl().clear(Color4F(1, 0, 0, 1));
    gl().pushTarget(inner, Size(8, 8));
    gl().clear(Color4F(0, 1, 0, 1));
    gl().popTarget();
    Quad corner = quadFor(Rect(0, 0, 4, 4), AffineTransform::identity(), Color4B(0, 0, 255, 255));
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &corner, 1);
    gl().popTarget();
    EXPECT_TRUE(pixelNear(read(outer, 8, 8).at(1, 1), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(pixelNear(read(outer, 8, 8).at(6, 6), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(pixelNear(read(inner, 8, 8).at(1, 1), {0, 255, 0, 255}, 0));
}

TEST_F(GlRendererPixels, TexturesOfAnySizeDrawTexelForPixel) {
    const int width = 300, height = 170;
    openContext(width, height);
    std::vector<uint8_t> texels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texels.insert(texels.end(), {uint8_t(x), uint8_t(y), uint8_t((x * 7 + y * 3) % 256), 255});
        }
    }
    TextureId texture = gl().createTexture(width, height, texels.data());
    ASSERT_NE(texture, 0u);
    gl().beginFrame();
    Quad quad = quadFor(Rect(0, 0, width, height), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    gl().drawQuads(texture, BlendFunc::ALPHA, ColorMask::ALL, &quad, 1);
    gl().endFrame();
    Picture frame = readFrame();
    for (int y = 0; y < height; y += 13) {
        for (int x = 0; x < width; x += 17) {
            const int row = height - 1 - y;  // texture rows run top first
            ASSERT_TRUE(pixelNear(frame.at(x, y), {x % 256, row % 256, (x * 7 + row * 3) % 256, 255}, 1))
                << "at " << x << ", " << y;
        }
    }
}

TEST_F(GlRendererPixels, DeletingATextureStillDrawsTheQuadsAlreadyGivenIt) {
    std::vector<uint8_t> green = {0, 255, 0, 255};
    TextureId texture = gl().createTexture(1, 1, green.data());
    gl().beginFrame();
    Quad quad = quadFor(Rect(0, 0, 64, 64), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    gl().drawQuads(texture, BlendFunc::ALPHA, ColorMask::ALL, &quad, 1);
    gl().deleteTexture(texture);
    gl().endFrame();
    EXPECT_TRUE(pixelNear(readFrame().at(32, 32), {0, 255, 0, 255}, 0));
}

TEST_F(GlRendererPixels, FrameCountsThePixelsItsQuadsCoverInEachTargetsOwnPixels) {
    // The frame is 64 x 64 pixels showing 64 x 64 points; the target 32 x 16 pixels showing
    // 16 x 8 points, four pixels a square point.
    RenderTargetId target = gl().createRenderTarget(32, 16);
    gl().beginFrame();
    const Color4B white(255, 255, 255, 255);
    Quad square = quadFor(Rect(0, 0, 10, 10), AffineTransform::identity(), white);
    Quad turned = quadFor(Rect(0, 0, 10, 10), AffineTransform::rotationClockwise(30.0f), white);
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &square, 1);
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &turned, 1);
    gl().pushTarget(target, Size(16, 8));
    Quad inTarget = quadFor(Rect(0, 0, 4, 4), AffineTransform::identity(), white);
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &inTarget, 1);
    gl().popTarget();
    gl().endFrame();
    EXPECT_NEAR(gl().lastFrameStats().pixels, 100.0 + 100.0 + 64.0, 1e-3);

    // Drawing into the target between two frames, as a touch does, counts toward the next.
    gl().pushTarget(target, Size(16, 8));
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &inTarget, 1);
    gl().popTarget();
    gl().beginFrame();
    gl().drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &square, 1);
    gl().endFrame();
    EXPECT_NEAR(gl().lastFrameStats().pixels, 64.0 + 100.0, 1e-3);
    EXPECT_EQ(gl().lastFrameStats().drawCalls, 2u);
}

TEST_F(GlRendererPixels, RefusesSizesItCannotHold) {
    EXPECT_EQ(gl().createTexture(0, 4, nullptr), 0u);
    EXPECT_EQ(gl().createTexture(1 << 20, 4, nullptr), 0u);
    EXPECT_EQ(gl().createRenderTarget(-1, 4), 0u);
    RenderTargetId target = gl().createRenderTarget(8, 8);
    std::vector<uint8_t> pixels(16 * 16 * 4);
    EXPECT_FALSE(gl().readPixels(target, 16, 16, pixels.data()));
    EXPECT_FALSE(gl().readPixels(target + 100, 8, 8, pixels.data()));
    EXPECT_FALSE(gl().readPixels(0, 16, 16, pixels.data()));
}

}  // namespace
}  // namespace tide
