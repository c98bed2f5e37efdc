// The window context, on SDL's offscreen video driver so that it runs without a display.
#include "backends/sdl_gl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/png_jpeg_codec.h"
#include "headless_gl.h"
#include "platform/memory_file_lookup.h"
#include "platform/services.h"

namespace tide {
namespace {

class SdlGlWindowTest : public ::testing::Test {
protected:
    // Mesa leaks a little inside its driver when SDL unloads EGL at the end of its video
    // subsystem. The headless display stays open for the life of the process and keeps the
    // driver loaded, so the sanitizers see only this program's own allocations.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(EglHeadlessContext::create(1, 1, error)) << error;
    }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window_ = SdlGlWindow::create("shellora test", 300, 500, error);
        ASSERT_TRUE(window_) << "no SDL GL window: " << error;
    }

    std::unique_ptr<SdlGlWindow> window_;
};

TEST_F(SdlGlWindowTest, TheDesignIsStretchedOverAWindowOfAnyShape) {
    GlRenderer& gl = window_->renderer();
    ASSERT_EQ(gl.frameWidth(), 300);
    ASSERT_EQ(gl.frameHeight(), 500);
    gl.setDesignSize(Size(768, 1024));
    gl.beginFrame();
    // The lower left quarter of the design.
    Quad quad = quadFor(Rect(0, 0, 384, 512), AffineTransform::identity(), Color4B(255, 0, 0, 255));
    gl.drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &quad, 1);
    gl.endFrame();
    Picture frame(300, 500);
    ASSERT_TRUE(gl.readPixels(0, 300, 500, frame.data()));
    window_->present();

    EXPECT_TRUE(pixelNear(frame.at(0, 0), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(pixelNear(frame.at(149, 249), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(pixelNear(frame.at(151, 249), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(pixelNear(frame.at(149, 251), {0, 0, 0, 255}, 0));
}

TEST_F(SdlGlWindowTest, TheSurfaceHasEightBitsAChannelADepthAndAStencilBuffer) {
    struct Bits {
        const char* name;
        SDL_GLattr attribute;
        int least;
    };
    for (const Bits& bits : {Bits{"red", SDL_GL_RED_SIZE, 8}, Bits{"green", SDL_GL_GREEN_SIZE, 8},
                             Bits{"blue", SDL_GL_BLUE_SIZE, 8}, Bits{"alpha", SDL_GL_ALPHA_SIZE, 8},
                             Bits{"depth", SDL_GL_DEPTH_SIZE, 24}, Bits{"stencil", SDL_GL_STENCIL_SIZE, 8}}) {
        int got = -1;
        ASSERT_EQ(SDL_GL_GetAttribute(bits.attribute, &got), 0) << SDL_GetError();
        EXPECT_GE(got, bits.least) << bits.name;
    }
}

TEST_F(SdlGlWindowTest, AFrameGrabIsAPngOfTheWindow) {
    PngJpegCodec codec;
    MemoryFileLookup files;
    installServices({.files = &files, .images = &codec});
    GlRenderer& gl = window_->renderer();
    gl.beginFrame();
    gl.clear(Color4F(0, 0, 1, 1));
    gl.endFrame();
    ASSERT_TRUE(window_->saveFrame("/shots/frame.png"));
    std::optional<std::string> file = files.readFile("/shots/frame.png");
    resetServices();
    ASSERT_TRUE(file);
    Image image;
    std::string error;
    ASSERT_TRUE(codec.decode(*file, image, error)) << error;
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(image.height, 500);
    EXPECT_EQ(image.rgba[2], 255);
}

}  // namespace
}  // namespace tide
