// A device's GL context lost with its surface: the renderer and every texture made again in
// a new context, from where their pixels came (an image file, pixels kept, a render target's
// content read before the loss), under the objects the scene holds.
#include <gtest/gtest.h>

#include <memory>

#include "backends/gl_renderer.h"
#include "egl_surface.h"
#include "engine_fixture.h"
#include "headless_gl.h"
#include "render/render_texture.h"
#include "render/texture2d.h"
#include "scene/sprite.h"

namespace tide {
namespace {

constexpr int kSize = 32;

class GlContextLoss : public ::testing::Test {
protected:
    void SetUp() override {
        surface = std::make_unique<testing::EglSurface>(kSize, kSize);
        ASSERT_TRUE(surface->isCurrent());
        gl = GlRenderer::create(GlRenderer::Frame::Window);
        ASSERT_TRUE(gl);
        gl->setFrameSize(kSize, kSize);
        installServices({gl.get(), &files, nullptr, nullptr, nullptr, &codec});
        director.setDesignResolutionSize(kSize, kSize, ResolutionPolicy::EXACT_FIT);
    }
    void TearDown() override {
        director.purge();
        gl.reset();
        resetServices();
    }

    Rgba pixel(int x, int y) {
        Picture frame(kSize, kSize);
        EXPECT_TRUE(gl->readPixels(0, kSize, kSize, frame.data()));
        return frame.at(x, y);
    }
    void place(Node* node, float x, Scene* scene) {
        node->setPosition({x, 16.0f});
        scene->addChild(node);
    }

    std::unique_ptr<testing::EglSurface> surface;
    std::unique_ptr<GlRenderer> gl;
    MemoryFileLookup files;
    testing::TinyImageCodec codec;  // white pictures
    Director& director = *Director::getInstance();
};

TEST_F(GlContextLoss, EveryTextureAndRenderTargetComesBackInTheNewContext) {
    files.addFile("/shell.png", "IMAGE 6 6");
    files.addFile("/gone.png", "IMAGE 6 6");
    Image red{6, 6, {}};
    for (int i = 0; i < 36; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});

    Scene* scene = Scene::create();
    place(Sprite::create("shell.png"), 4, scene);                                           // from a file
    place(Sprite::createWithTexture(director.getTextureCache().addImage(red, "red")), 12, scene);  // pixels kept
    RenderTexture* picture = RenderTexture::create(6, 6);
    picture->clear(0.0f, 1.0f, 0.0f, 1.0f);
    place(picture, 20, scene);                        // drawn into
    place(Sprite::create("gone.png"), 28, scene);     // a file that will not read again
    director.runWithScene(scene);
    director.stepFrames(1);
    const Rgba white{255, 255, 255, 255}, redPixel{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(pixelNear(pixel(4, 16), white, 2));
    EXPECT_TRUE(pixelNear(pixel(12, 16), redPixel, 2));
    EXPECT_TRUE(pixelNear(pixel(20, 16), green, 2));
    EXPECT_TRUE(pixelNear(pixel(28, 16), white, 2));

    gl->keepTargetPixels();
    surface.reset();  // the context goes, and every GL object with it
    surface = std::make_unique<testing::EglSurface>(kSize, kSize);
    ASSERT_TRUE(surface->isCurrent());
    files.addFile("/gone.png", "garbage");
    testing::LogCapture log;
    ASSERT_TRUE(gl->remakeAfterContextLoss());
    Texture2D::remakeAll();
    director.stepFrames(1);

    EXPECT_TRUE(pixelNear(pixel(4, 16), white, 2));
    EXPECT_TRUE(pixelNear(pixel(12, 16), redPixel, 2));
    EXPECT_TRUE(pixelNear(pixel(20, 16), green, 2)) << "the render target lost what was drawn into it";
    EXPECT_TRUE(pixelNear(pixel(28, 16), black, 2)) << "a picture that cannot be read shows transparent";
    EXPECT_EQ(log.count("gone.png"), 1u);

    // Drawing into the render target goes on in the new context.
    picture->clear(0.0f, 0.0f, 1.0f, 1.0f);
    director.stepFrames(1);
    EXPECT_TRUE(pixelNear(pixel(20, 16), (Rgba{0, 0, 255, 255}), 2));
}

}  // namespace
}  // namespace tide
