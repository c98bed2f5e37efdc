// The fixture every engine test runs in: null services owned by the test, a director torn
// down afterwards, and a check that no Ref outlives the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/ref.h"
#include "platform/memory_file_lookup.h"
#include "platform/services.h"
#include "render/image_codec.h"
#include "render/null_renderer.h"
#include "scene/director.h"
#include "scene/scene.h"

namespace tide::testing {

// Decodes "IMAGE <width> <height>" into an opaque white image; anything else fails.
class TinyImageCodec : public ImageCodec {
public:
    bool decode(const std::string& bytes, Image& out, std::string& error) override {
        int width = 0, height = 0;
        if (std::sscanf(bytes.c_str(), "IMAGE %d %d", &width, &height) != 2 || width <= 0 || height <= 0) {
            out = {};
            error = "is not an image";
            return false;
        }
        out.width = width;
        out.height = height;
        out.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
        return true;
    }
    bool encode(const Image&, ImageFormat, std::string&, int) override { return false; }
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        setLogSink([this](LogLevel, std::string_view, std::string_view message) { lines.emplace_back(message); });
    }
    ~LogCapture() { setLogSink(nullptr); }
    std::size_t count(const std::string& fragment) const {
        std::size_t n = 0;
        for (const auto& line : lines) n += line.find(fragment) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        installServices({&renderer, &files, nullptr, nullptr, nullptr, &codec});
        liveBefore_ = Ref::liveCount();
    }

    void TearDown() override {
        director.purge();
        EXPECT_EQ(Ref::liveCount(), liveBefore_) << "objects outlived the test";
        EXPECT_EQ(renderer.liveTextures(), 0u) << "GPU textures outlived the test";
        resetServices();
    }

    // Puts an image file of the given size where the file lookup finds it.
    void addImageFile(const std::string& name, int width, int height) {
        files.addFile("/" + name, "IMAGE " + std::to_string(width) + " " + std::to_string(height));
    }

    // Runs a fresh scene and lets it enter.
    Scene* runScene() {
        Scene* scene = Scene::create();
        director.runWithScene(scene);
        director.stepFrames(1);
        return scene;
    }

    NullRenderer renderer;
    MemoryFileLookup files;
    TinyImageCodec codec;
    Director& director = *Director::getInstance();

private:
    std::size_t liveBefore_ = 0;
};

}  // namespace tide::testing
