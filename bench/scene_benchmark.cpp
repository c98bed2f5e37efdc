/*
 * Times whole frames of each given renderer with Google Benchmark, one family a renderer, at the
 * sizes from sceneArguments(). Registration only stores the renderer pointers and frames() runs
 * later, inside RunSpecifiedBenchmarks, so the renderers must outlive that call. With no families
 * it prints the caller's error and runs nothing.
 */
#include "scene_benchmark.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include "sprite_scene.h"

namespace bench {

namespace {

void frames(benchmark::State& state, SceneRenderer* renderer) {
    const auto sprites = static_cast<int>(state.range(0));
    const auto textures = static_cast<int>(state.range(1));
    renderer->drawFrame(sprites, textures);  // buffers grown and shaders compiled before the clock runs
    const uint64_t callsBefore = renderer->drawCalls();
    for (auto _ : state) renderer->drawFrame(sprites, textures);
    // The count starts after the warm-up frame, so 3000 calls over 3 timed frames give 1000.
    state.counters["draw_calls"] =
        static_cast<double>(renderer->drawCalls() - callsBefore) / static_cast<double>(state.iterations());
    state.counters["sprites"] = sprites;
}

}  // namespace

int runSceneBenchmarks(int argc, char** argv, const char* program, const std::vector<SceneFamily>& families,
                       const std::string& error) {
    benchmark::Initialize(&argc, argv);
    // Returning here keeps front() below from being called on an empty vector.
    if (families.empty()) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    for (const SceneFamily& entry : families) {
        benchmark::RegisterBenchmark(entry.family, frames, entry.renderer)
            ->ArgNames({"sprites", "textures"})
            ->ArgsProduct(sceneArguments())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::AddCustomContext(entry.family, entry.renderer->name());
    }
    benchmark::AddCustomContext("gl_renderer", families.front().renderer->glRenderer());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
