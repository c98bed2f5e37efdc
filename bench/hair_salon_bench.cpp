// The hair salon under a dragging finger, with the generated layout's full strand count, drawn
// headless on EGL: for each of its thirteen tools, the time one move event takes (the tool's
// step over every strand, the dryer's re-ordering of the front hair included), and the time of
// a whole frame while the finger drags (the move, the frame's actions, sorting and drawing, with
// the device finishing the frame), with the frame's draw calls and quads.
//
// The finger zig-zags across her head in moves of 24 points, one move a frame as a finger does.
// Every 64 moves the hair is put back to her default hairdo outside the clock, so the cutting
// tools keep finding hair to cut.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "HairSalon.h"
#include "HairSalonViewConfig.h"
#include "backends/disk_file_lookup.h"
#include "backends/egl_headless_context.h"
#include "backends/png_jpeg_codec.h"
#include "input/event_dispatcher.h"
#include "platform/memory_settings_store.h"
#include "platform/services.h"
#include "platform/silent_audio_engine.h"
#include "platform/view.h"
#include "salon_hairdo.h"
#include "scene/director.h"
#include "scene/sprite.h"

namespace {

constexpr int kMovesBetweenRestyles = 64;
constexpr int kTouchId = 1;

// The engine's services for the salon: the generated assets on disk, a real GL renderer with
// no display, silence.
class SalonBench {
public:
    SalonBench() {
        std::string error;
        context_ = tide::EglHeadlessContext::create(768, 1024, error);
        if (!context_) {
            error_ = "cannot draw headless: " + error;
            return;
        }
        tide::installServices({.renderer = &context_->renderer(), .files = &files_, .settings = &settings_,
                               .audio = &audio_, .images = &images_});
        tide::Director& director = *tide::Director::getInstance();
        director.setView(tide::View::create("hair salon bench", {768, 1024}));
        director.setDesignResolutionSize(768, 1024, tide::ResolutionPolicy::EXACT_FIT);
        HairSalonViewConfig::Initialize();
        director.runWithScene(HairSalon::scene());
        director.stepFrames(1);
        salon_ = findSalon();
        if (!salon_) error_ = "the hair salon did not open";
    }
    ~SalonBench() {
        tide::Director::getInstance()->purge();
        tide::resetServices();
    }

    const std::string& error() const { return error_; }
    HairSalon& salon() { return *salon_; }
    tide::GlRenderer& renderer() { return context_->renderer(); }

    // The tool `tool` (1 to 12, or 0 for the colour of bottle 4) active, the finger down on her
    // hair, and the hair as it arrives.
    void pickTool(int tool) {
        salon_->TouchEnable();
        if (tool == 0) {
            while (salon_->currentPage < HairSalon::kLastPage) salon_->nextPage();
            salon_->chooseBottle(4);
        } else {
            salon_->chooseTool(tool);
        }
        restyle();
        settle();
        finger_ = 0;
        events().dispatchTouch(tide::TouchPhase::Began, kTouchId, at(0));
    }
    // Lets the pieces and puffs a tool left fall and go, which moves without frames pile up.
    static void settle() { tide::Director::getInstance()->stepFrames(40); }
    void lift() { events().dispatchTouch(tide::TouchPhase::Ended, kTouchId, at(finger_)); }

    // The next move of the finger; every so often the hair is restyled, which the caller keeps
    // off the clock.
    bool restyleDue() const { return finger_ % kMovesBetweenRestyles == kMovesBetweenRestyles - 1; }
    void move() { events().dispatchTouch(tide::TouchPhase::Moved, kTouchId, at(++finger_)); }

    void restyle() { bench::restoreDefaultHairdo(*salon_); }

private:
    static tide::EventDispatcher& events() { return tide::Director::getInstance()->getEventDispatcher(); }

    // A zig-zag over her hair, from the crown down to her shoulders and back, 24 points a move.
    static tide::Vec2 at(int move) {
        constexpr float kStep = 24.0f;
        constexpr int kAcross = 16;
        int row = (move / kAcross) % 16;
        int column = move % kAcross;
        float x = 200.0f + kStep * static_cast<float>(row % 2 ? kAcross - 1 - column : column);
        float y = 840.0f - 30.0f * static_cast<float>(row);
        return {x, y};
    }

    static HairSalon* findSalon() {
        tide::Scene* scene = tide::Director::getInstance()->getRunningScene();
        for (const auto& child : scene->getChildren()) {
            if (auto* salon = dynamic_cast<HairSalon*>(child.get())) return salon;
        }
        return nullptr;
    }

    std::unique_ptr<tide::EglHeadlessContext> context_;
    // The salon writes nothing; the lookup still wants a writable folder.
    tide::DiskFileLookup files_{(std::filesystem::temp_directory_path() / "shellora-hair-salon-bench").string(),
                                {SHELLORA_ASSET_DIR}};
    tide::MemorySettingsStore settings_;
    tide::SilentAudioEngine audio_;
    tide::PngJpegCodec images_;
    HairSalon* salon_ = nullptr;
    std::string error_;
    int finger_ = 0;
};

SalonBench& bench() {
    static SalonBench shared;
    return shared;
}

// The salon with the finger down and the benchmark's tool picked; null (the benchmark skipped)
// when the salon could not be opened.
SalonBench* salonWithTool(benchmark::State& state) {
    SalonBench& salon = bench();
    if (!salon.error().empty()) {
        state.SkipWithError(salon.error().c_str());
        return nullptr;
    }
    salon.pickTool(static_cast<int>(state.range(0)));
    return &salon;
}

// One move event of the finger with tool `state.range(0)`; the frame after each move is off the
// clock.
void BM_MoveEvent(benchmark::State& state) {
    SalonBench* bench = salonWithTool(state);
    if (!bench) return;
    SalonBench& salon = *bench;
    tide::Director& director = *tide::Director::getInstance();
    for (auto _ : state) {
        if (salon.restyleDue()) salon.restyle();
        auto started = std::chrono::steady_clock::now();
        salon.move();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(took.count());
        director.mainLoop(tide::Director::kFixedFrameStep);
    }
    salon.lift();
    state.counters["strands"] = salon.salon().frontHairCount + salon.salon().backHairCount;
}

// A frame while the finger drags with tool `state.range(0)`: one move, the frame, the device
// finishing it.
void BM_FrameWhileDragging(benchmark::State& state) {
    SalonBench* bench = salonWithTool(state);
    if (!bench) return;
    SalonBench& salon = *bench;
    tide::Director& director = *tide::Director::getInstance();
    tide::RenderStats frame;
    for (auto _ : state) {
        if (salon.restyleDue()) {
            state.PauseTiming();
            salon.restyle();
            state.ResumeTiming();
        }
        salon.move();
        director.mainLoop(tide::Director::kFixedFrameStep);
        salon.renderer().finish();
        frame = salon.renderer().lastFrameStats();
    }
    salon.lift();
    state.counters["draw_calls"] = static_cast<double>(frame.drawCalls);
    state.counters["quads"] = static_cast<double>(frame.quads);
}

// The tools by their icon number, 0 for the colour bottle.
void everyTool(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("tool");
    for (int tool = 0; tool <= HairSalon::kToolCount; ++tool) benchmark->Arg(tool);
}

// Each iteration draws a frame on llvmpipe, so the counts are fixed to keep a run short.
BENCHMARK(BM_MoveEvent)->Apply(everyTool)->Iterations(256)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWhileDragging)->Apply(everyTool)->Iterations(64)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
