// A whole 768 x 1024 frame of sprites drawn by the director on the headless context, grabbed
// to a PNG and compared with the same frame drawn on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "headless_scene.h"
#include "log_capture.h"
#include "scene/sprite.h"

namespace tide {
namespace {

// What the CPU needs to draw one sprite: its image, its transform and its colour.
struct Drawn {
    // Borrowed, not owned: the image has to outlive the drawOnCpu call that reads it.
    const Image* image;
    AffineTransform toWorld;
    Color3B tint;
    uint8_t opacity;
};

// Bilinear sampling with clamped edges, as GL_LINEAR with CLAMP_TO_EDGE does; (x, y) in texels
// from the top-left corner of the image.
Color4F sample(const Image& image, float x, float y) {
    // Fetches one texel as floats from 0 to 1. Coordinates outside the image are clamped to the
    // border, so the caller may ask for neighbours at -1 or at the width.
    auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, image.width - 1);
        ty = std::clamp(ty, 0, image.height - 1);
        // Four bytes per texel, rows stored from the top. The row is widened to size_t first so
        // the product is not computed in int.
        const uint8_t* p = &image.rgba[(std::size_t(ty) * image.width + tx) * 4];
        return Color4F(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    };
    // Texel centres lie at half coordinates. At x = 2.25, fx is 1.75, so texels 1 and 2 are mixed
    // with a weight of 0.75 on the second; at x = 2.5 the weight is 0 and texel 2 comes back
    // unchanged.
    const float fx = x - 0.5f, fy = y - 0.5f;
    // floor and not a plain cast, which rounds towards zero. At x = 0.25, fx is -0.25: floor gives
    // -1 and a weight of 0.75, while a cast would give 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float ax = fx - x0, ay = fy - y0;
    auto mix = [](Color4F a, Color4F b, float t) {
        return Color4F(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                       a.a + (b.a - a.a) * t);
    };
    return mix(mix(texel(x0, y0), texel(x0 + 1, y0), ax), mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), ax),
               ay);
}

// Straight-alpha "over" into an 8-bit frame, one sprite at a time, as the framebuffer keeps it.
void drawOnCpu(Picture& frame, const Drawn& sprite) {
    // Works backwards from frame pixels to the image, so a rotated or enlarged sprite leaves no
    // holes.
    const AffineTransform toLocal = sprite.toWorld.inverted();
    const float w = static_cast<float>(sprite.image->width), h = static_cast<float>(sprite.image->height);
    const Rect box = sprite.toWorld.apply(Rect(0, 0, w, h));
    // The bounding box is widened a little because the casts cut off fractions and the right and
    // top ends are exclusive. Clipping it to the frame keeps the writes below inside the buffer.
    const int left = std::max(0, static_cast<int>(box.getMinX()) - 1);
    const int right = std::min(frame.width(), static_cast<int>(box.getMaxX()) + 2);
    const int bottom = std::max(0, static_cast<int>(box.getMinY()) - 1);
    const int top = std::min(frame.height(), static_cast<int>(box.getMaxY()) + 2);
    uint8_t* pixels = frame.data();
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // A pixel is tested at its centre, hence the half, which is also how GL decides
            // coverage.
            const Vec2 local = toLocal.apply(Vec2{x + 0.5f, y + 0.5f});
            // The box of a turned sprite includes corners the sprite does not cover. The lower
            // edges count as inside and the upper ones do not.
            if (local.x < 0 || local.y < 0 || local.x >= w || local.y >= h) continue;
            // Local y runs up while the image is sampled from the top, so the height is flipped.
            Color4F texel = sample(*sprite.image, local.x, h - local.y);
            const float a = texel.a * sprite.opacity / 255.0f;
            // Frame rows are stored from the top and y counts from the bottom: in a frame 1024
            // high, y = 0 is row 1023.
            uint8_t* p = pixels + (std::size_t(frame.height() - 1 - y) * frame.width() + x) * 4;
            const float source[3] = {texel.r * sprite.tint.r / 255.0f, texel.g * sprite.tint.g / 255.0f,
                                     texel.b * sprite.tint.b / 255.0f};
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t(std::lround((source[c] * a + p[c] / 255.0f * (1 - a)) * 255));
            // Alpha adds a itself, not a times a, so an opaque frame stays opaque: a + 1 * (1 - a)
            // is 1.
            p[3] = uint8_t(std::lround((a + p[3] / 255.0f * (1 - a)) * 255));
        }
    }
}

// Red grows to the right and green downwards, so a mirrored or flipped picture gives different
// colours. The last column stays below 255: at width 16 it is 15 * 255 / 16 = 239.
Image gradient(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {uint8_t(x * 255 / width), uint8_t(y * 255 / height), 90, 255});
        }
    }
    return image;
}

// A shell of sorts: soft-edged disc with stripes, so filtering and alpha both show.
Image shell(int size) {
    Image image{size, size, {}};
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // Alpha rises by 64 for each pixel inward from the rim, so it is full about four
            // pixels in. The clamp handles the corners, where r - d is negative. With a size of 32
            // the colour formulas stay within a byte.
            const auto alpha = uint8_t(std::clamp((r - d) * 64.0f, 0.0f, 255.0f));
            image.rgba.insert(image.rgba.end(),
                              {uint8_t(200 + (y % 8) * 7), uint8_t(x * 8), uint8_t(255 - y * 8), alpha});
        }
    }
    return image;
}

class SceneGrabTest : public HeadlessSceneTest {};

TEST_F(SceneGrabTest, AFrameOfSpritesMatchesTheSameFrameDrawnOnTheCpu) {
    const Image background = gradient(kWidth, kHeight);
    const Image piece = shell(32);
    Sprite* backdrop = place(Texture2D::createWithImage(background), 0, 0, scene);
    Texture2D* shellTexture = Texture2D::createWithImage(piece);
    // A fixed seed, so a failure can be repeated with the same layout.
    RandomStream random(2024);
    std::vector<Sprite*> shells;
    for (int i = 0; i < 60; ++i) {
        Sprite* sprite = Sprite::createWithTexture(shellTexture);
        sprite->setPosition(40 + random.nextUnit() * 690, 40 + random.nextUnit() * 950);
        sprite->setRotation(random.nextUnit() * 360);
        sprite->setScale(0.6f + random.nextUnit() * 2.4f);
        // With i at most 59 the computed values stay within a byte: red reaches 246, blue falls to
        // 78, and the opacity below reaches 238.
        sprite->setColor({uint8_t(128 + i * 2), 255, uint8_t(255 - i * 3)});
        sprite->setOpacity(uint8_t(120 + i * 2));
        scene->addChild(sprite, i % 3);  // z-order mixes with insertion order
        shells.push_back(sprite);
    }
    director.stepFrames(1);
    ASSERT_TRUE(context_->saveFrame(folder / "frame.png"));
    const Picture grabbed = readSaved("frame.png");

    Picture expected(kWidth, kHeight);
    for (std::size_t i = 0; i < expected.bytes().size(); i += 4)
        expected.data()[i + 3] = 255;  // opaque black
    // The backdrop goes first: it shares z-order 0 with a third of the shells but was added before
    // them.
    drawOnCpu(expected, {&background, backdrop->getNodeToWorldTransform(), Color3B::WHITE, 255});
    for (int z = 0; z < 3; ++z) {
        // Shell i has z-order i % 3, so starting at z and stepping by 3 visits one layer in
        // insertion order; layer 1 is 1, 4, 7 and on to 58. Blending depends on order, so this
        // must match how the scene sorts its children.
        for (std::size_t i = z; i < shells.size(); i += 3) {
            drawOnCpu(expected, {&piece, shells[i]->getNodeToWorldTransform(), shells[i]->getColor(),
                                 shells[i]->getOpacity()});
        }
    }

    std::size_t differing = 0;
    int worst = 0;
    for (std::size_t i = 0; i < grabbed.bytes().size(); ++i) {
        const int difference = std::abs(grabbed.bytes()[i] - expected.bytes()[i]);
        worst = std::max(worst, difference);
        // Counts single channel bytes, not pixels. A difference of up to 3 passes as rounding, and
        // fewer than one byte in a thousand may exceed it.
        differing += difference > 3;
    }
    // Edges are where GL's sub-pixel rules and the CPU's may pick a pixel differently.
    EXPECT_LT(differing, grabbed.bytes().size() / 1000) << "worst difference " << worst;
}

TEST_F(SceneGrabTest, CorruptOrMissingImagesGiveEmptyTexturesAndALogLine) {
    std::string good;
    ASSERT_TRUE(codec.encode(gradient(16, 8), ImageFormat::PNG, good));
    folder.write("good.png", good);
    // Half of a valid PNG: it opens like a good file and then runs out of data, so the decoder
    // fails partway rather than at the start.
    folder.write("cut.png", good.substr(0, good.size() / 2));
    folder.write("noise.png", std::string(300, '\x42'));
    // Begins with JPEG markers and continues with zeros. Both lengths are explicit because the
    // content includes zero bytes.
    folder.write("photo.jpg", std::string("\xff\xd8\xff\xe0", 4) + std::string(50, '\0'));

    Sprite* loaded = place(director.getTextureCache().addImage("good.png"), 0, 0, scene);
    EXPECT_EQ(loaded->getContentSize(), (Size{16, 8}));
    for (const char* name : {"cut.png", "noise.png", "photo.jpg", "absent.png"}) {
        LogCapture log;
        // Creating a sprite from an unusable file still yields a sprite, with an empty texture, so
        // it can be added to the scene and stepped like the others.
        Sprite* sprite = Sprite::create(name);
        scene->addChild(sprite);
        EXPECT_TRUE(sprite->getTexture()->isEmpty()) << name;
        EXPECT_TRUE(log.has(LogLevel::Error, {name})) << name << "\n" << log.all();
    }
    // The lambda runs at once, after all the sprites are added, so one frame covers the good image
    // and the failed ones.
    const Picture frame = [&] {
        director.stepFrames(1);
        return readFrame();
    }();
    // Texel (1, 6) of the gradient, counted from the top.
    EXPECT_TRUE(pixelNear(frame.at(1, 1), {1 * 255 / 16, 6 * 255 / 8, 90, 255}, 1)) << "the good image draws";
    EXPECT_TRUE(pixelNear(frame.at(400, 500), {0, 0, 0, 255}, 0)) << "the bad ones draw nothing";
}

}  // namespace
}  // namespace tide
