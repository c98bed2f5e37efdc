// The engine's column of the side-by-side sprite benchmark, and the fill floor beside it.
//
// Sprite frames: the shared sprite scene (sprite_scene.h) as sprites of a scene, drawn by the
// director through the GL renderer on the headless context (Mesa llvmpipe), each frame waited
// for with glFinish like the peers' (sdl_sprite_bench, sfml_sprite_bench).
//
// The fill floor (fill_floor.h): on the same context, a frame that fills as many pixels as a
// sprite frame does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "backends/egl_headless_context.h"
#include "fill_floor.h"
#include "platform/services.h"
#include "platform/view.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/sprite.h"
#include "sprite_scene.h"

namespace {

// Created by main() before any benchmark runs; gl() dereferences it without a check.
std::unique_ptr<tide::EglHeadlessContext> context;

tide::GlRenderer& gl() { return context->renderer(); }

// Makes the textures first, since each placement names its texture by index into shells. The
// single step at the end plays the new scene's first frame before the caller starts timing, which
// keeps first-frame work out of the measured loop.
void buildScene(tide::Director& director, int sprites, int textures) {
    std::vector<tide::Texture2D*> shells;
    for (int i = 0; i < textures; ++i) {
        tide::Image image{bench::kSpriteSize, bench::kSpriteSize, bench::shellPixels(i)};
        shells.push_back(director.getTextureCache().addImage(image, "bench-shell-" + std::to_string(i)));
    }
    tide::Scene* scene = tide::Scene::create();
    for (int i = 0; i < sprites; ++i) {
        const bench::SpritePlacement placement = bench::placeSprite(i, textures);
        tide::Sprite* sprite = tide::Sprite::createWithTexture(shells[static_cast<std::size_t>(placement.texture)]);
        sprite->setPosition(placement.x, placement.y);
        sprite->setRotation(placement.rotation);
        sprite->setColor({placement.red, placement.green, placement.blue});
        sprite->setOpacity(placement.alpha);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.stepFrames(1);
}

// The view and the design resolution have the same size, so one design unit is one pixel. The
// library may call this several times while it settles on an iteration count, so each call builds
// its own scene and purges the director at the end. The counters describe the last frame drawn and
// are read before that purge.
void BM_TideSpriteFrame(benchmark::State& state) {
    tide::Director& director = *tide::Director::getInstance();
    director.setView(tide::View::create("bench", tide::Size(bench::kTargetWidth, bench::kTargetHeight)));
    director.setDesignResolutionSize(bench::kTargetWidth, bench::kTargetHeight, tide::ResolutionPolicy::EXACT_FIT);
    const auto sprites = static_cast<int>(state.range(0));
    buildScene(director, sprites, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        director.mainLoop(tide::Director::kFixedFrameStep);
        // Without this wait the loop would time mostly the submitting of the frame, not its
        // drawing.
        gl().finish();
    }
    state.counters["draw_calls"] = static_cast<double>(gl().lastFrameStats().drawCalls);
    state.counters["pixels"] = gl().lastFrameStats().pixels;
    state.counters["sprites"] = sprites;
    director.purge();
}
// The argument lists must come in the order of the names: sprites is range(0) and textures
// range(1). Wall-clock time is used because llvmpipe rasterises on worker threads, whose work the
// main thread's CPU time would miss.
BENCHMARK(BM_TideSpriteFrame)
    ->ArgNames({"sprites", "textures"})
    ->ArgsProduct(bench::sceneArguments())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor is prepared outside the timed loop. No director takes part, so the design size is set
// on the renderer directly. The pixels counter is the number asked for, not one measured.
void BM_FillFloor(benchmark::State& state) {
    const bench::FillFloor floor(state.range(0), bench::kTargetWidth, bench::kTargetHeight);
    gl().setDesignSize({bench::kTargetWidth, bench::kTargetHeight});
    for (auto _ : state) floor.drawFrame(gl());
    state.counters["draw_calls"] = static_cast<double>(gl().lastFrameStats().drawCalls);
    state.counters["pixels"] = static_cast<double>(state.range(0));
}

// Registered at run time, since the arguments are computed: each sprite count is multiplied by the
// area of one sprite, counting overlapped pixels once per sprite. The product is 64-bit from its
// first factor on.
void registerFillFloors() {
    constexpr int64_t spriteArea = int64_t{bench::kSpriteSize} * bench::kSpriteSize;
    auto* floor = benchmark::RegisterBenchmark("BM_FillFloor", BM_FillFloor);
    floor->ArgName("pixels")->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int64_t sprites : bench::sceneArguments()[0]) floor->Arg(sprites * spriteArea);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string error;
    context = tide::EglHeadlessContext::create(bench::kTargetWidth, bench::kTargetHeight, error);
    if (!context) {
        std::fprintf(stderr, "render_bench: no headless GL context: %s\n", error.c_str());
        return 1;
    }
    // The services hold a pointer to the context's renderer, so they are installed once the
    // context exists and reset before it is destroyed.
    tide::installServices({.renderer = &gl()});
    benchmark::AddCustomContext("renderer", "tide GL renderer");
    benchmark::AddCustomContext("gl_renderer", gl().deviceName());
    registerFillFloors();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tide::resetServices();
    context.reset();
    return 0;
}
