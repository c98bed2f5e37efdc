// Start-up: from the moment the program is started to the end of its first frame drawn
// headless, the way the player runs the game, with the texture cache's memory and the peak
// resident memory at that moment; and each level's creation to its first frame in the
// running game (its images decoded and uploaded), with the cache's memory and the peak
// resident memory once it shows.
//
// Each measurement starts this program anew in its --first-frame form, which plays the first
// frame of a headless session (the player's services, the EGL context, the game's start-up),
// then, asked for a level, opens it as level selection does and draws its first frame; it
// waits for the device to finish each and reports on its standard output. The clock of the
// start-up runs from just before the child is spawned to the child's own reading of the same
// monotonic clock after its first frame; a level's, from before its scene is made to after
// its first frame. Tearing down afterwards is not counted.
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

#include "GameGlobals.h"
#include "LevelScenes.h"
#include "frame_step.h"
#include "headless_game.h"
#include "scene/director.h"

extern char** environ;

namespace {

constexpr const char* kFirstFrameFlag = "--first-frame";
constexpr int kMainMenu = 0;

int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The child's report: when each stage of its start ended, on the monotonic clock in
// nanoseconds, and its memory at the first frame asked for.
struct FirstFrame {
    int64_t mainEntered = 0;   // the program loaded, its libraries linked
    int64_t contextReady = 0;  // the services and the GL context made
    int64_t launched = 0;      // the game's start-up run
    int64_t drawn = 0;         // the first frame drawn and finished
    int64_t levelStarted = 0;  // the level's scene about to be made (0 for none)
    int64_t levelDrawn = 0;    // its first frame drawn and finished
    long long textureBytes = 0;
    long long peakResidentBytes = 0;
};

// The child's side: the first headless frame of the game, and of level `level` if one is
// asked for, then the report line.
int playFirstFrame(const std::string& dataFolder, int level, int64_t mainEntered) {
    bench::HeadlessGame game(dataFolder);
    const int64_t contextReady = monotonicNanoseconds();
    if (!game.launch()) {
        std::fprintf(stderr, "startup_bench: %s\n", game.error().c_str());
        return 1;
    }
    FirstFrame frame{.mainEntered = mainEntered, .contextReady = contextReady, .launched = monotonicNanoseconds()};
    game.session().playFrame(player::kFrameStep);
    game.renderer().finish();
    frame.drawn = monotonicNanoseconds();
    tide::Director& director = *tide::Director::getInstance();
    if (level != kMainMenu) {
        frame.levelStarted = monotonicNanoseconds();
        tide::Scene* scene = levelScene(level);
        if (scene == nullptr) {
            std::fprintf(stderr, "startup_bench: there is no level %d\n", level);
            return 1;
        }
        director.replaceScene(scene);
        game.session().playFrame(player::kFrameStep);
        game.renderer().finish();
        frame.levelDrawn = monotonicNanoseconds();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %zu %ld\n", frame.mainEntered,
                frame.contextReady, frame.launched, frame.drawn, frame.levelStarted, frame.levelDrawn,
                director.getTextureCache().memoryBytes(), usage.ru_maxrss * 1024);
    std::fflush(stdout);
    return 0;
}

// The parent's side: spawns the child with its output on a pipe and reads its report.
bool measureFirstFrame(const std::string& program, const std::string& dataFolder, int level, int64_t& started,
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
    std::vector<std::string> arguments = {program, kFirstFrameFlag, dataFolder, std::to_string(level)};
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
    const int fields = std::fscanf(report, "%" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %lld %lld",
                                   &frame.mainEntered, &frame.contextReady, &frame.launched, &frame.drawn,
                                   &frame.levelStarted, &frame.levelDrawn, &frame.textureBytes, &frame.peakResidentBytes);
    std::fclose(report);
    int status = 0;
    waitpid(child, &status, 0);
    if (fields != 8 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the first frame was not drawn (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
        return false;
    }
    return true;
}

std::string selfProgram;

// A writable folder of the benchmark's own, gone when it ends.
class DataFolder {
public:
    DataFolder() : path_(std::filesystem::temp_directory_path() / ("shellora-startup-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~DataFolder() { std::filesystem::remove_all(path_); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

double millisecondsBetween(int64_t from, int64_t to) { return static_cast<double>(to - from) / 1e6; }

void reportMemory(benchmark::State& state, const FirstFrame& frame) {
    state.counters["texture_bytes"] = static_cast<double>(frame.textureBytes);
    state.counters["peak_resident_bytes"] = static_cast<double>(frame.peakResidentBytes);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const DataFolder data;
    FirstFrame frame;
    // Milliseconds spent in each stage, summed over the iterations.
    double loading = 0, context = 0, launching = 0, drawing = 0;
    for (auto _ : state) {
        int64_t started = 0;
        std::string error;
        if (!measureFirstFrame(selfProgram, data.path(), kMainMenu, started, frame, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(frame.drawn - started) / 1e9);
        loading += millisecondsBetween(started, frame.mainEntered);
        context += millisecondsBetween(frame.mainEntered, frame.contextReady);
        launching += millisecondsBetween(frame.contextReady, frame.launched);
        drawing += millisecondsBetween(frame.launched, frame.drawn);
    }
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["loading_ms"] = loading / iterations;
    state.counters["context_ms"] = context / iterations;
    state.counters["launch_ms"] = launching / iterations;
    state.counters["first_frame_ms"] = drawing / iterations;
    reportMemory(state, frame);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// Level `state.range(0)` made and drawn once in a game that shows its main menu.
void BM_LevelToFirstFrame(benchmark::State& state) {
    const DataFolder data;
    FirstFrame frame;
    for (auto _ : state) {
        int64_t started = 0;
        std::string error;
        if (!measureFirstFrame(selfProgram, data.path(), static_cast<int>(state.range(0)), started, frame, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(frame.levelDrawn - frame.levelStarted) / 1e9);
    }
    reportMemory(state, frame);
}
BENCHMARK(BM_LevelToFirstFrame)
    ->ArgName("level")
    ->DenseRange(kHairSalonLevel, kDressupLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    const int64_t mainEntered = monotonicNanoseconds();
    if (argc == 4 && std::string(argv[1]) == kFirstFrameFlag) {
        return playFirstFrame(argv[2], std::atoi(argv[3]), mainEntered);
    }
    selfProgram = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
