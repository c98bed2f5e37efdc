// Start-up: from the moment the program is started to the end of its first frame drawn
// headless, the way the player runs the game, with the texture cache's memory and the peak
// resident memory at that moment.
//
// Each measurement starts this program anew in its --first-frame form, which plays the first
// frame of a headless session (the player's services, the EGL context, the game's start-up),
// waits for the device to finish it and reports on its standard output. The clock runs from
// just before the child is spawned to the child's own reading of the same monotonic clock
// after its first frame, so tearing down afterwards is not counted.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/egl_headless_context.h"
#include "frame_step.h"
#include "game_session.h"
#include "player_services.h"
#include "scene/director.h"
#include "trace.h"

extern char** environ;

namespace {

constexpr const char* kFirstFrameFlag = "--first-frame";

int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The child's report: when each stage of its start ended, on the monotonic clock in
// nanoseconds, and its memory at the first frame.
struct FirstFrame {
    int64_t mainEntered = 0;   // the program loaded, its libraries linked
    int64_t contextReady = 0;  // the services and the GL context made
    int64_t launched = 0;      // the game's start-up run
    int64_t drawn = 0;         // the first frame drawn and finished
    long long textureBytes = 0;
    long long peakResidentBytes = 0;
};

// The child's side: one headless frame of the game, then the report line.
int playFirstFrame(const std::string& dataFolder, int64_t mainEntered) {
    player::Trace trace;
    player::PlayerServices services(dataFolder, SHELLORA_ASSET_DIR, "dummy", trace);
    std::string error;
    auto context = tide::EglHeadlessContext::create(768, 1024, error);
    if (!context) {
        std::fprintf(stderr, "startup_bench: cannot draw headless: %s\n", error.c_str());
        return 1;
    }
    services.useRenderer(context->renderer());
    const int64_t contextReady = monotonicNanoseconds();
    player::SessionSetup session;
    session.frameSize = {768, 1024};
    session.deviceLanguage = "en";
    session.seed = 1;
    session.frames = 1;
    player::GameSession game(trace, std::move(session));
    if (!game.launch()) return 1;
    const int64_t launched = monotonicNanoseconds();
    game.playFrame(player::kFrameStep);
    context->renderer().finish();
    const int64_t drawn = monotonicNanoseconds();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %zu %ld\n", mainEntered, contextReady, launched, drawn,
                tide::Director::getInstance()->getTextureCache().memoryBytes(), usage.ru_maxrss * 1024);
    std::fflush(stdout);
    return 0;
}

// The parent's side: spawns the child with its output on a pipe and reads its report.
bool measureFirstFrame(const std::string& program, const std::string& dataFolder, int64_t& started,
                       FirstFrame& frame, std::string& error) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error = "no pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> arguments = {program, kFirstFrameFlag, dataFolder};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    started = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        error = "cannot start " + program;
        return false;
    }
    std::FILE* report = fdopen(pipeEnds[0], "r");
    const int fields = std::fscanf(report, "%" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %lld %lld",
                                   &frame.mainEntered, &frame.contextReady, &frame.launched, &frame.drawn,
                                   &frame.textureBytes, &frame.peakResidentBytes);
    std::fclose(report);
    int status = 0;
    waitpid(child, &status, 0);
    if (fields != 6 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the first frame was not drawn (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
        return false;
    }
    return true;
}

std::string selfProgram;

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / ("shellora-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataFolder);
    FirstFrame frame;
    // Milliseconds spent in each stage, summed over the iterations.
    double loading = 0, context = 0, launching = 0, drawing = 0;
    for (auto _ : state) {
        int64_t started = 0;
        std::string error;
        if (!measureFirstFrame(selfProgram, dataFolder.string(), started, frame, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(frame.drawn - started) / 1e9);
        loading += static_cast<double>(frame.mainEntered - started) / 1e6;
        context += static_cast<double>(frame.contextReady - frame.mainEntered) / 1e6;
        launching += static_cast<double>(frame.launched - frame.contextReady) / 1e6;
        drawing += static_cast<double>(frame.drawn - frame.launched) / 1e6;
    }
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["loading_ms"] = loading / iterations;
    state.counters["context_ms"] = context / iterations;
    state.counters["launch_ms"] = launching / iterations;
    state.counters["first_frame_ms"] = drawing / iterations;
    state.counters["texture_bytes"] = static_cast<double>(frame.textureBytes);
    state.counters["peak_resident_bytes"] = static_cast<double>(frame.peakResidentBytes);
    std::filesystem::remove_all(dataFolder);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    const int64_t mainEntered = monotonicNanoseconds();
    if (argc == 3 && std::string(argv[1]) == kFirstFrameFlag) return playFirstFrame(argv[2], mainEntered);
    selfProgram = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
