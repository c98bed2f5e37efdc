// Frames of rotated, tinted, half-transparent 32 x 32 sprites drawn by the director through
// the GL renderer on the headless context (Mesa llvmpipe), waiting for the device to finish
// each frame. Sprites per millisecond is the figure later work must hold; the draw calls
// show the batching: one texture batches into one call, four interleaved textures cannot.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backends/egl_headless_context.h"
#include "platform/services.h"
#include "platform/view.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/sprite.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

tide::Texture2D* shellTexture(tide::Director& director, int index) {
    tide::Image image{32, 32, {}};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {uint8_t(x * 8), uint8_t(y * 8), uint8_t(64 * index), uint8_t(128 + x * 4)});
        }
    }
    return director.getTextureCache().addImage(image, "bench-shell-" + std::to_string(index));
}

void buildScene(tide::Director& director, int sprites, int textures) {
    std::vector<tide::Texture2D*> shells;
    for (int i = 0; i < textures; ++i) shells.push_back(shellTexture(director, i));
    tide::Scene* scene = tide::Scene::create();
    for (int i = 0; i < sprites; ++i) {
        tide::Sprite* sprite =
            tide::Sprite::createWithTexture(shells[static_cast<std::size_t>(i % textures)]);
        sprite->setPosition(static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight));
        sprite->setRotation(static_cast<float>(i % 360));
        sprite->setColor({255, uint8_t(128 + i % 128), uint8_t(255 - i % 128)});
        sprite->setOpacity(uint8_t(96 + i % 160));
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.stepFrames(1);
}

void BM_HeadlessSpriteFrame(benchmark::State& state) {
    std::string error;
    std::unique_ptr<tide::EglHeadlessContext> context =
        tide::EglHeadlessContext::create(kWidth, kHeight, error);
    if (!context) {
        state.SkipWithError(("no headless GL context: " + error).c_str());
        return;
    }
    tide::installServices({.renderer = &context->renderer()});
    tide::Director& director = *tide::Director::getInstance();
    director.setView(tide::View::create("bench", tide::Size(kWidth, kHeight)));
    director.setDesignResolutionSize(kWidth, kHeight, tide::ResolutionPolicy::EXACT_FIT);
    const auto sprites = static_cast<int>(state.range(0));
    buildScene(director, sprites, static_cast<int>(state.range(1)));

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director.mainLoop(tide::Director::kFixedFrameStep);
        context->renderer().finish();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["sprites_per_ms"] =
        static_cast<double>(sprites) * static_cast<double>(state.iterations()) / elapsed.count();
    state.counters["draw_calls"] = static_cast<double>(context->renderer().lastFrameStats().drawCalls);
    director.purge();
    tide::resetServices();
}
BENCHMARK(BM_HeadlessSpriteFrame)
    ->ArgNames({"sprites", "textures"})
    ->Args({1000, 1})
    ->Args({1000, 4})
    ->Args({4000, 1})
    ->Args({4000, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
