// The levels' frames in their scripted worst cases (level_scenarios.h), the whole game running
// headless as the player runs it, on Mesa's llvmpipe: each frame split into its update (the
// finger's touches, the scheduler, the actions) and its drawing (the scene visited and
// submitted, and the device finishing it), and the fill floor of the pixels the frame covers
// drawn on the same context right after. The time of a benchmark is the mean frame.
//
// Counters: update_ms and draw_ms (means), p95_frame_ms, draw_calls, quads and pixels (a
// frame's mean), floor_ms (the mean fill-floor frame, drawn after every third frame for its
// pixels) and frame_over_floor (those frames' time over their floors'), shape_floor_ms and
// frame_over_shape_floor (the same for the floor of the frame's own quads), and the memory when
// the scenario ends: texture_bytes (the texture cache), resident_bytes and
// peak_resident_bytes (the process's high mark so far: the scenarios run in turn, so the last
// one's is the whole game's).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_statistics.h"
#include "fill_floor.h"
#include "headless_game.h"
#include "level_scenarios.h"
#include "scene/director.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 180;
// Every this many frames the fill floor of the frame's pixels is drawn right after it, off
// the clock, so that frame and floor meet the same load of a shared machine.
constexpr int kFramesPerFloor = 3;

bench::HeadlessGame* game = nullptr;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

long long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

long long peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

struct Frame {
    double update = 0.0;  // seconds
    double draw = 0.0;
    tide::RenderStats stats;
};

Frame playFrame(bench::LevelScenario& scenario, int index) {
    tide::Director& director = *tide::Director::getInstance();
    Frame frame;
    const Clock::time_point started = Clock::now();
    scenario.input(game->session(), index);
    frame.update = secondsSince(started);
    director.mainLoop(tide::Director::kFixedFrameStep);
    const Clock::time_point finishing = Clock::now();
    game->renderer().finish();
    const tide::FrameTimes times = director.getLastFrameTimes();
    frame.update += times.updateSeconds;
    frame.draw = times.drawSeconds + secondsSince(finishing);
    frame.stats = game->renderer().lastFrameStats();
    return frame;
}

double floorSeconds(const bench::FillFloor& floor) {
    const Clock::time_point started = Clock::now();
    floor.drawFrame(game->renderer());
    return secondsSince(started);
}

void BM_LevelFrame(benchmark::State& state, const bench::ScenarioEntry* entry) {
    std::unique_ptr<bench::LevelScenario> scenario = entry->make();
    if (!scenario->open(*game)) {
        state.SkipWithError((std::string(entry->name) + ": the screen did not open").c_str());
        return;
    }
    std::vector<double> frameMs;
    double update = 0.0, draw = 0.0, drawCalls = 0.0, quads = 0.0, pixels = 0.0;
    // Seconds of the frames followed by their floors, and of those floors.
    double flooredFrames = 0.0, floors = 0.0, shapeFloors = 0.0;
    int index = 0;
    for (auto _ : state) {
        scenario->restore(index);
        const Frame frame = playFrame(*scenario, index);
        const double seconds = frame.update + frame.draw;
        state.SetIterationTime(seconds);
        frameMs.push_back(seconds * 1e3);
        update += frame.update;
        draw += frame.draw;
        drawCalls += static_cast<double>(frame.stats.drawCalls);
        quads += static_cast<double>(frame.stats.quads);
        pixels += frame.stats.pixels;
        if (index++ % kFramesPerFloor == 0) {
            flooredFrames += seconds;
            floors += floorSeconds(bench::FillFloor(static_cast<int64_t>(frame.stats.pixels),
                                                    bench::HeadlessGame::kFrameWidth, bench::HeadlessGame::kFrameHeight));
            shapeFloors += floorSeconds(bench::FillFloor(game->lastFrameQuads()));
        }
    }
    scenario->liftFinger(game->session());
    const auto frames = static_cast<double>(std::max(index, 1));
    state.counters["update_ms"] = update * 1e3 / frames;
    state.counters["draw_ms"] = draw * 1e3 / frames;
    state.counters["p95_frame_ms"] = bench::percentile(frameMs, 0.95);
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["quads"] = quads / frames;
    state.counters["pixels"] = pixels / frames;
    const double floorsDrawn = std::ceil(frames / kFramesPerFloor);
    state.counters["floor_ms"] = floors * 1e3 / floorsDrawn;
    state.counters["frame_over_floor"] = floors > 0.0 ? flooredFrames / floors : 0.0;
    state.counters["shape_floor_ms"] = shapeFloors * 1e3 / floorsDrawn;
    state.counters["frame_over_shape_floor"] = shapeFloors > 0.0 ? flooredFrames / shapeFloors : 0.0;
    state.counters["texture_bytes"] =
        static_cast<double>(tide::Director::getInstance()->getTextureCache().memoryBytes());
    state.counters["resident_bytes"] = static_cast<double>(residentBytes());
    state.counters["peak_resident_bytes"] = static_cast<double>(peakResidentBytes());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() / ("shellora-level-frames-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataFolder);
    int status = 0;
    {
        bench::HeadlessGame headless(dataFolder.string());
        game = &headless;
        if (headless.launch()) {
            benchmark::AddCustomContext("gl_renderer", headless.renderer().deviceName());
            for (const bench::ScenarioEntry& entry : bench::levelScenarios()) {
                benchmark::RegisterBenchmark((std::string("BM_LevelFrame/") + entry.name).c_str(), BM_LevelFrame, &entry)
                    ->Iterations(kFrames)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RunSpecifiedBenchmarks();
        } else {
            std::fprintf(stderr, "level_frame_bench: %s\n", headless.error().c_str());
            status = 1;
        }
        game = nullptr;
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(dataFolder);
    return status;
}
