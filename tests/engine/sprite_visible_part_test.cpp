// Sprites draw only the visible part of their image where the blend function allows it; the
// frame must be the one the whole image would have drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "headless_scene.h"
#include "render/textured_quad.h"
#include "scene/sprite.h"

namespace tide {
namespace {

class SpriteVisiblePart : public HeadlessSceneTest {};

// A soft blob off the middle of a 40 x 30 image, whose clear pixels are red with no alpha, so
// that drawing them where they should not count would show.
Image blob() {
    Image image{40, 30, {}};
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const float distance = std::hypot((x - 14.0f) / 9.0f, (y - 18.0f) / 7.0f);
            const auto alpha = static_cast<uint8_t>(std::fmax(0.0f, 1.0f - distance) * 255.0f);
            image.rgba.insert(image.rgba.end(), {alpha ? uint8_t(40) : uint8_t(255), 200, uint8_t(x * 6), alpha});
        }
    }
    return image;
}

TEST_F(SpriteVisiblePart, ShowsTheSamePixelsAsTheWholeImage) {
    struct Case {
        const char* name;
        BlendFunc blend;
        bool flipX, flipY;
        Rect rect;     // of the texture; empty for all of it
        bool trimmed;  // fewer pixels covered than the whole image's quad
    };
    const Case cases[] = {
        {"plain", BlendFunc::ALPHA, false, false, Rect(), true},
        {"mirrored both ways", BlendFunc::ALPHA, true, true, Rect(), true},
        {"additive, part of the image", BlendFunc::ADDITIVE, true, false, Rect(4, 10, 30, 18), true},
        {"replacing: the clear pixels are drawn", BlendFunc::DISABLE, false, true, Rect(), false},
        {"adding the colour: the clear pixels are drawn", {blend::ONE, blend::ONE_MINUS_SRC_ALPHA}, false, false, Rect(), false},
    };
    const Image image = blob();
    const RefPtr<Texture2D> texture(Texture2D::createWithImage(image));
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        if (!c.rect.isEmpty()) sprite->setTextureRect(c.rect);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setBlendFunc(c.blend);
        sprite->setColor({255, 220, 180});
        sprite->setOpacity(230);
        sprite->setPosition(300, 400);
        sprite->setScale(4.5f, 3.0f);
        sprite->setRotation(25.0f);
        scene->addChild(sprite);
        director.stepFrames(1);
        const Picture drawn = readFrame();
        const double spritePixels = gl().lastFrameStats().pixels;

        // The same sprite as the whole image's quad.
        const Rect whole = c.rect.isEmpty() ? Rect(Vec2{}, texture->getContentSize()) : c.rect;
        const Quad quad = makeQuad(sprite->getNodeToWorldTransform(), whole.size,
                                   textureCoordsFor(*texture, whole, c.flipX, c.flipY), Color4B(255, 220, 180, 230));
        gl().beginFrame();
        gl().drawQuads(texture->getName(), c.blend, ColorMask::ALL, &quad, 1);
        gl().endFrame();
        const Picture expected = readFrame();

        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += !pixelNear(drawn.at(x, y), expected.at(x, y), 1);
        }
        EXPECT_EQ(differing, 0) << c.name;
        const double wholePixels = gl().lastFrameStats().pixels;
        if (c.trimmed) {
            EXPECT_LT(spritePixels, 0.7 * wholePixels) << c.name;
        } else {
            EXPECT_NEAR(spritePixels, wholePixels, 1.0) << c.name;
        }
        sprite->removeFromParent();
    }
}

}  // namespace
}  // namespace tide
