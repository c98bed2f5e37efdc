// Scenes drawn for real: the director on the headless GL context with a 768 x 1024 frame, the
// PNG/JPEG codec and a disk file lookup writing into a temporary folder.
#pragma once

#include <string>

#include "backends/disk_file_lookup.h"
#include "backends/png_jpeg_codec.h"
#include "base/ref.h"
#include "headless_gl.h"
#include "platform/services.h"
#include "platform/view.h"
#include "render/texture2d.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/sprite.h"
#include "temp_folder.h"

namespace tide {

class HeadlessSceneTest : public HeadlessGlTest {
protected:
    static constexpr int kWidth = 768;
    static constexpr int kHeight = 1024;

    void SetUp() override {
        openContext(kWidth, kHeight);
        if (HasFatalFailure()) return;
        installServices({.renderer = &gl(), .files = &files, .images = &codec});
        liveBefore_ = Ref::liveCount();
        director.setView(View::create("headless", Size(kWidth, kHeight)));
        director.setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::EXACT_FIT);
        scene = Scene::create();
        director.runWithScene(scene);
        director.stepFrames(1);
    }
    void TearDown() override {
        director.purge();
        EXPECT_EQ(Ref::liveCount(), liveBefore_) << "objects outlived the test";
        resetServices();
    }

    // A texture of one colour, straight alpha.
    static Texture2D* solid(int width, int height, Rgba color) {
        Image image{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            image.rgba.insert(image.rgba.end(),
                              {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), uint8_t(color.a)});
        }
        return Texture2D::createWithImage(image);
    }
    // A sprite whose bottom-left corner sits on (x, y).
    Sprite* place(Texture2D* texture, float x, float y, Node* parent) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, y);
        parent->addChild(sprite);
        return sprite;
    }
    // Decodes a picture saved in the writable folder.
    Picture readSaved(const std::string& name) {
        Image image;
        std::string error;
        EXPECT_TRUE(codec.decode(folder.read(name), image, error)) << name << ": " << error;
        return Picture(std::move(image));
    }

    TempFolder folder;
    DiskFileLookup files{folder.path(), {folder.path()}};
    PngJpegCodec codec;
    Director& director = *Director::getInstance();
    Scene* scene = nullptr;

private:
    std::size_t liveBefore_ = 0;
};

}  // namespace tide
