// callgrind_events: one event of the game counted instruction by instruction, for comparing
// changes repeatably where timings on a shared machine cannot. The game runs headless on the
// engine's null renderer and silently (so no device and no thread runs beside it), plays a
// scenario of level_scenarios.h up to the event, and runs exactly that event between
// callgrind's start and stop of instrumentation:
//
//   hair_salon_dryer_move    one move of the dryer over her hair (it re-orders the front strands)
//   hair_salon_colour_move   one move of the colour bottle over her hair
//   spa_longest_stroke       the mask brush swept from cheek to cheek in one move
//
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/callgrind_events spa_longest_stroke
//
// scripts/bench --callgrind runs every event so and prints the counts. Outside valgrind the
// program plays the same and says how long the event took.
#include <stdlib.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "headless_game.h"
#include "level_scenarios.h"
#include "scene/director.h"

namespace {

struct Event {
    const char* name;
    const char* scenario;
    int leadFrames;  // the scenario's frames played before the event
    // The event, in the frame after those.
    std::function<void(bench::LevelScenario&, player::GameSession&, int frame)> play;
};

void scenarioInput(bench::LevelScenario& scenario, player::GameSession& session, int frame) {
    scenario.input(session, frame);
}

const Event kEvents[] = {
    {"hair_salon_dryer_move", "hair_salon_dryer", 40, scenarioInput},
    {"hair_salon_colour_move", "hair_salon_colour", 40, scenarioInput},
    // The brush picked, then put on her left cheek.
    {"spa_longest_stroke", "spa_mask_stroke", 2,
     [](bench::LevelScenario&, player::GameSession& session, int) { bench::sweepMaskBrushAcrossCheeks(session); }},
};

int usage() {
    std::fprintf(stderr, "usage: callgrind_events EVENT, where EVENT is one of:");
    for (const Event& event : kEvents) std::fprintf(stderr, " %s", event.name);
    std::fprintf(stderr, "\n");
    return 2;
}

int count(const Event& event, bench::HeadlessGame& game) {
    std::unique_ptr<bench::LevelScenario> scenario = bench::makeScenario(event.scenario);
    if (!scenario || !scenario->open(game)) {
        std::fprintf(stderr, "callgrind_events: %s did not open\n", event.scenario);
        return 1;
    }
    tide::Director& director = *tide::Director::getInstance();
    for (int frame = 0; frame < event.leadFrames; ++frame) {
        scenario->input(game.session(), frame);
        director.mainLoop(tide::Director::kFixedFrameStep);
    }
    const auto started = std::chrono::steady_clock::now();
    CALLGRIND_START_INSTRUMENTATION;
    event.play(*scenario, game.session(), event.leadFrames);
    CALLGRIND_STOP_INSTRUMENTATION;
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - started;
    director.mainLoop(tide::Director::kFixedFrameStep);
    scenario->liftFinger(game.session());
    std::printf("%s: %.1f us\n", event.name, took.count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return usage();
    const Event* event = nullptr;
    for (const Event& candidate : kEvents) {
        if (argv[1] == std::string(candidate.name)) event = &candidate;
    }
    if (event == nullptr) return usage();
    // A name of the same length on every run keeps the counts of path handling alike.
    std::string folderTemplate = (std::filesystem::temp_directory_path() / "shellora-callgrind-XXXXXX").string();
    if (mkdtemp(folderTemplate.data()) == nullptr) {
        std::fprintf(stderr, "callgrind_events: cannot make a folder like %s\n", folderTemplate.c_str());
        return 1;
    }
    const std::filesystem::path dataFolder = folderTemplate;
    int status = 1;
    {
        bench::HeadlessGame game(dataFolder.string(), bench::HeadlessGame::Drawing::Nowhere);
        if (game.launch()) {
            status = count(*event, game);
        } else {
            std::fprintf(stderr, "callgrind_events: %s\n", game.error().c_str());
        }
    }
    std::filesystem::remove_all(dataFolder);
    return status;
}
