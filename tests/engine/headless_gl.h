// What the drawing tests share: a headless GL context, quads built the way the scene graph
// builds them, and pixels compared within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "backends/egl_headless_context.h"
#include "base/math.h"
#include "render/image_codec.h"
#include "render/renderer.h"
#include "render/textured_quad.h"

namespace tide {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

inline ::testing::AssertionResult pixelNear(const Rgba& actual, const Rgba& expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Pixels of an RGBA8 picture, top row first, addressed with y up from the bottom row, as
// design coordinates are.
class Picture {
public:
    Picture(int width, int height)
        : image_{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)} {}
    explicit Picture(Image image) : image_(std::move(image)) {}
    uint8_t* data() { return image_.rgba.data(); }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const std::vector<uint8_t>& bytes() const { return image_.rgba; }
    Rgba at(int x, int yUp) const {
        const uint8_t* p = &image_.rgba[(std::size_t(image_.height - 1 - yUp) * image_.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    Image image_;
};

// A rectangle's quad, moved by `transform`, with the whole texture on it.
inline Quad quadFor(const Rect& rect, const AffineTransform& transform, Color4B color) {
    return makeQuad(AffineTransform::translation(rect.origin.x, rect.origin.y).followedBy(transform), rect.size,
                    TextureCoords{}, color);
}

// Opens the headless context. EGL failing to start fails the test loudly: these tests are
// the only proof that the renderer draws, so they never skip.
class HeadlessGlTest : public ::testing::Test {
protected:
    void openContext(int frameWidth, int frameHeight) {
        std::string error;
        context_.reset();
        context_ = EglHeadlessContext::create(frameWidth, frameHeight, error);
        ASSERT_TRUE(context_) << "no headless GL context: " << error;
    }
    void SetUp() override { openContext(64, 64); }

    GlRenderer& gl() { return context_->renderer(); }

    Picture read(RenderTargetId target, int width, int height) {
        Picture picture(width, height);
        EXPECT_TRUE(gl().readPixels(target, width, height, picture.data()));
        return picture;
    }
    Picture readFrame() { return read(0, gl().frameWidth(), gl().frameHeight()); }

    std::unique_ptr<EglHeadlessContext> context_;
};

}  // namespace tide
