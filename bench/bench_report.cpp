// bench_report: turns the JSON files of the benchmark rounds that scripts/bench ran into the
// table it prints and the one JSON document it keeps (results.json).
//
//   bench_report --out results.json [--instructions counts] [--load-at-start "1.2 0.8 0.5"]
//                [--load-at-end "..."] [--note "text"]... round1/render_bench.json ...
//
// The instruction counts are callgrind's, one line "EVENT INSTRUCTIONS" each; the loads, the
// machine's load averages when the run began and ended.
//
// The sprite table sets the engine beside its peers and its own fill floor, each figure the
// median of the rounds and each ratio the median of the ratios within a round. Start-up has
// its own lines; every other benchmark (the engine's frame of running nodes, and whatever
// scenario a program adds) gets a row of its own, so a new benchmark shows up without a
// change here. The goals close the table, each met or not by how much.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_results.h"
#include "sprite_scene.h"

namespace {

using nlohmann::json;
using bench::BenchmarkRun;
using bench::BenchResults;

// One frame at 60 frames a second, about 16.67 ms.
constexpr double kFrameBudgetMilliseconds = 1000.0 / 60.0;

// One renderer of the sprite table. `family` picks its runs out of the results, and `program`
// picks the context in which its label is looked up.
struct Peer {
    // It also names the renderer in the best-peer column and stands in for a missing label.
    const char* key;     // in results.json
    const char* family;  // of its benchmark
    const char* program;
};
const Peer kEngine{"tide", "BM_TideSpriteFrame", "render_bench"};
// The order here is the order of the columns: heading, widths and rows all walk this array.
const Peer kPeers[] = {{"sdl2", "BM_SdlSpriteFrame", "sdl_sprite_bench"},
                       {"sdl2_geometry", "BM_SdlGeometryFrame", "sdl_sprite_bench"},
                       {"sfml", "BM_SfmlSpriteFrame", "sfml_sprite_bench"}};
// Families that `otherRuns` leaves out. A new peer or a new table needs its family here as well,
// or its runs are listed a second time among the other benchmarks.
const std::set<std::string> kTabled = {"BM_TideSpriteFrame", "BM_SdlSpriteFrame", "BM_SdlGeometryFrame",
                                       "BM_SfmlSpriteFrame", "BM_FillFloor", "BM_StartToFirstFrame",
                                       "BM_LevelToFirstFrame", "BM_LevelFrame"};
// How many times faster than the best peer the engine is to draw each row of the sprite
// table, and at 10,000 sprites of one texture.
constexpr double kBestPeerGoal = 1.0;
constexpr double kBestPeerGoalAtTenThousand = 1.3;
// A quarter of the frame budget, about 4.17 ms; a frame must stay below it.
constexpr double kBudgetShareGoal = 0.25;
// The most a level's frame may take, as a multiple of its fill floor; reaching it exactly still
// counts as met.
constexpr double kFloorMultipleGoal = 1.3;
// Applies to the program's start and to each level's first frame. The goal texts in `startUp`
// spell out 300 ms, so they must change along with it.
constexpr double kStartUpGoalMilliseconds = 300.0;
// In millions of bytes. The goal text in `levelFrames` spells out 200 MB and must change with it.
constexpr double kResidentGoalMegabytes = 200.0;
// Indexed by level number. Levels count from 1, so slot 0 only fills the gap, and `startUp` checks
// the range before indexing.
const char* const kLevelNames[] = {"", "hair salon", "spa", "makeup studio", "wardrobe"};

std::string cpuModel() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        // The value starts two characters after the colon, past the space. The first matching line
        // is enough, though the file has one for each logical processor.
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    }
    return "unknown CPU";
}

std::string grouped(long long value) {
    std::string digits = std::to_string(value);
    // Commas go in from the right, so the positions still to come are not shifted: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string fixed(double value, int decimals) {
    char text[32];
    // Output is cut at 31 characters, the buffer less its terminator.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Milliseconds with three significant figures or so.
std::string milliseconds(double ms) { return fixed(ms, ms < 10 ? 2 : ms < 100 ? 1 : 0); }

// What draws a family's frames and how, as its program says in its context.
std::string label(const BenchResults& results, const Peer& peer) {
    auto it = results.contexts().find(peer.program);
    // The key serves as label both when the program left no context and when its context says
    // nothing of this family.
    return it == results.contexts().end() ? peer.key : it->second.value(peer.family, std::string(peer.key));
}

// Median over the rounds of slower / faster, pairing the rounds where both ran every round.
double ratio(const BenchmarkRun& slower, const BenchmarkRun& faster) {
    // With unequal counts, round i of one need not be round i of the other, so the medians are
    // compared instead.
    if (slower.milliseconds.size() != faster.milliseconds.size()) {
        return slower.medianMilliseconds() / faster.medianMilliseconds();
    }
    // Dividing within a round cancels a slowdown that hit both. Times of 10, 30 and 12 over 5, 10
    // and 8 give 2, 3 and 1.5, so the result is 2, where the medians alone would give 12 / 8 =
    // 1.5.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < slower.milliseconds.size(); ++i) {
        ratios.push_back(slower.milliseconds[i] / faster.milliseconds[i]);
    }
    return bench::median(ratios);
}

// Median over the rounds of the fastest peer's time over the engine's, round by round where
// every peer and the engine ran every round; with the fastest peer's key.
std::pair<double, std::string> overBestPeer(const std::vector<std::pair<const Peer*, const BenchmarkRun*>>& peers,
                                            const BenchmarkRun& engine) {
    // Needs at least one peer, and times for the engine and every peer; `spriteTable` makes sure
    // of this before it calls.
    const std::size_t rounds = engine.milliseconds.size();
    const bool paired = std::all_of(peers.begin(), peers.end(),
                                    [&](const auto& peer) { return peer.second->milliseconds.size() == rounds; });
    std::vector<double> ratios;
    std::map<std::string, int> fastest;  // rounds each peer was the fastest in
    // Unpaired runs get a single pass, in which each median stands for a round.
    for (std::size_t round = 0; round < (paired ? rounds : 1); ++round) {
        const std::pair<const Peer*, const BenchmarkRun*>* best = nullptr;
        double bestMs = 0.0;
        for (const auto& peer : peers) {
            const double ms = paired ? peer.second->milliseconds[round] : peer.second->medianMilliseconds();
            // The strict comparison lets the earlier peer in the list keep a tie.
            if (best == nullptr || ms < bestMs) {
                best = &peer;
                bestMs = ms;
            }
        }
        // With the engine at 4, 4, 4, one peer at 8, 6, 8 and another at 6, 9, 10, the best times
        // are 6, 6 and 8. The ratios 1.5, 1.5 and 2 give 1.5, and the first peer is named for
        // winning two rounds.
        ratios.push_back(bestMs / (paired ? engine.milliseconds[round] : engine.medianMilliseconds()));
        ++fastest[best->first->key];
    }
    // The map is sorted by key and the first maximum wins, so peers with equally many rounds won
    // are settled by alphabetical order.
    const auto most = std::max_element(fastest.begin(), fastest.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {bench::median(ratios), most->first};
}

// One renderer's result in two forms: `figures` is null when nothing was measured, while `text`
// still fills its columns so that the table stays aligned.
struct Cell {
    json figures;  // for results.json
    std::string text;
};

// One renderer's frame: time and draw calls, and sprites per millisecond for the engine; for
// a peer instead how many times faster the engine is.
Cell spriteCell(const BenchmarkRun* run, long long sprites, const BenchmarkRun* engine) {
    // The dashes take the same 25 characters as a measured cell: 7 for the time, then 9 for each
    // of the other two columns.
    if (run == nullptr || run->milliseconds.empty()) return {nullptr, "     --       --       --"};
    const double ms = run->medianMilliseconds();
    // A run without this counter shows 0 calls.
    const auto calls = static_cast<long long>(run->medianCounter("draw_calls").value_or(0));
    json figures = {{"ms", ms}, {"draw_calls", calls}, {"sprites_per_ms", static_cast<double>(sprites) / ms}};
    char text[96];
    std::snprintf(text, sizeof text, "%7s %8s", milliseconds(ms).c_str(), grouped(calls).c_str());
    std::string cell = text;
    // A null `engine` marks the engine's own cell, which shows sprites per millisecond in the
    // third column where a peer's shows the ratio.
    if (engine == nullptr) {
        std::snprintf(text, sizeof text, " %8s", fixed(static_cast<double>(sprites) / ms, 1).c_str());
    } else if (!engine->milliseconds.empty()) {
        // Peer time over engine time, so above 1 the engine is the faster.
        const double times = ratio(*run, *engine);
        figures["tide_times_faster"] = times;
        std::snprintf(text, sizeof text, " %7sx", fixed(times, 2).c_str());
    } else {
        std::snprintf(text, sizeof text, " %8s", "--");
    }
    return {figures, cell + text};
}

json spriteTable(const BenchResults& results, std::vector<json>& goals) {
    std::printf("\nSprite frames: %d x %d sprites turned, tinted and alpha-blended into %d x %d, each frame waited for\n",
                bench::kSpriteSize, bench::kSpriteSize, bench::kTargetWidth, bench::kTargetHeight);
    // A peer's column is as wide as its label or its figures.
    std::vector<int> widths;
    std::printf("%-17s| %-26s", "", "tide");
    for (const Peer& peer : kPeers) {
        const std::string name = label(results, peer);
        // 25 is the width of a cell's text; a longer label widens the column.
        widths.push_back(std::max(25, static_cast<int>(name.size())));
        std::printf("| %-*s ", widths.back(), name.c_str());
    }
    std::printf("| %-22s | fill floor\n%-17s| %7s %8s %8s ", "best peer", " sprites textures", "ms", "calls", "spr/ms");
    // The last two headings with their spaces take 18 characters, so the first gets the rest: 7 in
    // a column of 25, matching the cell's time field.
    for (int width : widths) std::printf("| %*s %8s %8s ", width - 18, "ms", "calls", "tide is");
    std::printf("| %-13s %8s | %7s %8s\n", "", "tide is", "ms", "x floor");

    std::vector<const BenchmarkRun*> engineRuns = results.family(kEngine.family);
    std::sort(engineRuns.begin(), engineRuns.end(), [](const BenchmarkRun* a, const BenchmarkRun* b) {
        // Rows are grouped by texture count and rise by sprite count within each group.
        return std::pair(a->argument("textures"), a->argument("sprites")) < std::pair(b->argument("textures"), b->argument("sprites"));
    });
    json rows = json::array();
    for (const BenchmarkRun* engine : engineRuns) {
        const long long sprites = engine->argument("sprites").value_or(0);
        const long long textures = engine->argument("textures").value_or(0);
        json row = {{"sprites", sprites}, {"textures", textures}};
        Cell own = spriteCell(engine, sprites, nullptr);
        row[kEngine.key] = own.figures;
        std::printf("%7s %8lld | %s ", grouped(sprites).c_str(), textures, own.text.c_str());
        std::vector<std::pair<const Peer*, const BenchmarkRun*>> measured;
        // Goes by index because `widths` was filled in the same order as `kPeers`.
        for (std::size_t i = 0; i < std::size(kPeers); ++i) {
            const Peer& peer = kPeers[i];
            const BenchmarkRun* run = results.find(peer.family, {{"sprites", sprites}, {"textures", textures}});
            Cell cell = spriteCell(run, sprites, engine);
            // A peer not measured at this size is kept as null, so the rows have the same peer
            // keys.
            row[peer.key] = cell.figures;
            std::printf("| %*s ", widths[i], cell.text.c_str());
            // Only peers with times take part in the best-peer comparison, which cannot work on
            // empty runs.
            if (run != nullptr && !run->milliseconds.empty()) measured.emplace_back(&peer, run);
        }
        if (!measured.empty() && !engine->milliseconds.empty()) {
            const auto [times, best] = overBestPeer(measured, *engine);
            row["best_peer"] = {{"peer", best}, {"tide_times_faster", times}};
            std::printf("| %-13s %7sx ", best.c_str(), fixed(times, 2).c_str());
            // The higher goal holds for one row alone, 10,000 sprites with one texture; the other
            // rows only have to beat the best peer.
            const double goal = sprites == 10000 && textures == 1 ? kBestPeerGoalAtTenThousand : kBestPeerGoal;
            // The wording and the test change together: a goal above 1 reads "at least" and is met
            // by an equal ratio, while a goal of 1 reads "faster than" and a tie misses it.
            goals.push_back({{"goal", "tide " + std::string(goal > 1.0 ? "at least " + fixed(goal, 1) + " times as fast as" : "faster than") +
                                          " the best peer at " + grouped(sprites) + " sprites, " + std::to_string(textures) +
                                          (textures == 1 ? " texture" : " textures")},
                             {"measured", fixed(times, 2) + " x (" + best + ")"},
                             {"met", goal > 1.0 ? times >= goal : times > goal}});
        } else {
            std::printf("| %-13s %8s ", "--", "--");
        }
        // The floor to compare with is the one that filled exactly as many pixels as these sprites
        // cover, counting overlaps each time.
        const long long pixels = sprites * bench::kSpriteSize * bench::kSpriteSize;
        if (const BenchmarkRun* floor = results.find("BM_FillFloor", {{"pixels", pixels}}); floor && !floor->milliseconds.empty()) {
            const double times = ratio(*engine, *floor);
            row["fill_floor"] = {{"ms", floor->medianMilliseconds()}, {"pixels", pixels}, {"frame_over_floor", times}};
            std::printf("| %7s %7sx\n", milliseconds(floor->medianMilliseconds()).c_str(), fixed(times, 2).c_str());
        } else {
            std::printf("| %7s %8s\n", "--", "--");
        }
        rows.push_back(row);
    }
    std::printf("(\"tide is\": how many times faster the engine draws the frame than the peer; \"best peer\": the\n"
                " fastest peer in most rounds, and how many times faster the engine is than the fastest peer of\n"
                " each round; \"x floor\": the engine's frame time over the time to fill as many pixels with\n"
                " whole-frame quads)\n");
    return rows;
}

json startUp(const BenchResults& results, std::vector<json>& goals) {
    const std::vector<const BenchmarkRun*> runs = results.family("BM_StartToFirstFrame");
    // Without a timed start-up run the whole section is null, and the level lines below are left
    // out with it.
    if (runs.empty() || runs.front()->milliseconds.empty()) return nullptr;
    const BenchmarkRun& run = *runs.front();
    const double ms = run.medianMilliseconds();
    // Megabytes here are millions of bytes, not 1024 squared.
    const double textureMb = run.medianCounter("texture_bytes").value_or(0) / 1e6;
    const double residentMb = run.medianCounter("peak_resident_bytes").value_or(0) / 1e6;
    json stages = json::object();
    std::string stagesText;
    // Pairs each counter's name, which becomes the key in the JSON, with the words printed for it.
    // A stage whose counter is missing shows as 0.
    for (const auto& [counter, stage] : {std::pair{"loading_ms", "program loaded"}, std::pair{"context_ms", "GL context"},
                                         std::pair{"launch_ms", "game start-up"}, std::pair{"first_frame_ms", "first frame"}}) {
        const double stageMs = run.medianCounter(counter).value_or(0);
        stages[counter] = stageMs;
        stagesText += std::string(stagesText.empty() ? "" : ", ") + stage + " " + milliseconds(stageMs);
    }
    std::printf("\nStart-up, process start to the first frame headless: %s ms (%s)\n", milliseconds(ms).c_str(),
                stagesText.c_str());
    std::printf("  texture cache %s MB, peak resident %s MB\n", fixed(textureMb, 2).c_str(), fixed(residentMb, 1).c_str());
    goals.push_back({{"goal", "start-up to the first frame under 300 ms"}, {"measured", milliseconds(ms) + " ms"},
                     {"met", ms < kStartUpGoalMilliseconds}});
    json levels = json::array();
    for (const BenchmarkRun* level : results.family("BM_LevelToFirstFrame")) {
        // A level without times gets no line, no figures and no goal.
        if (level->milliseconds.empty()) continue;
        const long long number = level->argument("level").value_or(0);
        // A number outside 1 to 4 gets a general name, which keeps the index within `kLevelNames`.
        const char* name = number >= 1 && number <= 4 ? kLevelNames[number] : "level";
        const double levelMs = level->medianMilliseconds();
        const double levelTextureMb = level->medianCounter("texture_bytes").value_or(0) / 1e6;
        const double levelResidentMb = level->medianCounter("peak_resident_bytes").value_or(0) / 1e6;
        std::printf("  %-14s made to its first frame %7s ms, texture cache %6s MB, peak resident %6s MB\n", name,
                    milliseconds(levelMs).c_str(), fixed(levelTextureMb, 2).c_str(), fixed(levelResidentMb, 1).c_str());
        goals.push_back({{"goal", std::string(name) + " made to its first frame under 300 ms"},
                         {"measured", milliseconds(levelMs) + " ms"},
                         {"met", levelMs < kStartUpGoalMilliseconds}});
        levels.push_back({{"level", number}, {"ms", levelMs}, {"texture_cache_mb", levelTextureMb},
                          {"peak_resident_mb", levelResidentMb}});
    }
    return {{"ms", ms}, {"stages_ms", stages}, {"texture_cache_mb", textureMb}, {"peak_resident_mb", residentMb},
            {"levels", levels}};
}

json levelFrames(const BenchResults& results, std::vector<json>& goals) {
    const std::vector<const BenchmarkRun*> runs = results.family("BM_LevelFrame");
    if (runs.empty()) return nullptr;
    std::printf("\nLevel frames, scripted worst cases headless (means of a frame; budget %.1f ms; goals: each frame under\n"
                "%.2f of the budget and within %.1fx its fill floor, the same pixels in plain quads)\n",
                kFrameBudgetMilliseconds, kBudgetShareGoal, kFloorMultipleGoal);
    std::printf("%-20s %8s %8s %8s %7s %8s %8s %8s %8s %6s %6s %8s %7s %9s\n", "scenario", "update", "draw", "frame",
                "budget", "p95", "floor", "x floor", "x shapes", "calls", "quads", "Mpixels", "tex MB", "peak MB");
    json rows = json::array();
    // The highest mark of all scenarios, judged once after the loop instead of per scenario.
    double peakMb = 0.0;
    for (const BenchmarkRun* run : runs) {
        if (run->milliseconds.empty()) continue;
        const std::string scenario = bench::firstArgumentOf(run->name);
        // Reads a counter's median, with 0 for one the run did not record.
        auto counter = [&](const char* name) { return run->medianCounter(name).value_or(0); };
        const double frame = run->medianMilliseconds();
        // A 3 ms frame takes 0.18 of the budget.
        const double share = frame / kFrameBudgetMilliseconds;
        // Taken as the benchmark reports it, not worked out from the frame and floor medians, so
        // it can differ a little from their quotient.
        const double overFloor = counter("frame_over_floor");
        const double residentMb = counter("peak_resident_bytes") / 1e6;
        peakMb = std::max(peakMb, residentMb);
        std::printf("%-20s %8s %8s %8s %7s %8s %8s %7sx %7sx %6.0f %6.0f %8s %7s %9s\n", scenario.c_str(),
                    fixed(counter("update_ms"), 2).c_str(), fixed(counter("draw_ms"), 2).c_str(), fixed(frame, 2).c_str(),
                    fixed(share, 2).c_str(), fixed(counter("p95_frame_ms"), 2).c_str(), fixed(counter("floor_ms"), 2).c_str(),
                    fixed(overFloor, 2).c_str(), fixed(counter("frame_over_shape_floor"), 2).c_str(),
                    counter("draw_calls"), counter("quads"),
                    fixed(counter("pixels") / 1e6, 2).c_str(), fixed(counter("texture_bytes") / 1e6, 1).c_str(),
                    fixed(residentMb, 1).c_str());
        goals.push_back({{"goal", scenario + " frame under " + fixed(kBudgetShareGoal, 2) + " of the budget"},
                         {"measured", fixed(share, 2) + " (" + fixed(frame, 2) + " ms)"},
                         {"met", share < kBudgetShareGoal}});
        // A ratio of 0 means the counter was not recorded; the check for more than 0 keeps such a
        // run from passing.
        goals.push_back({{"goal", scenario + " frame within " + fixed(kFloorMultipleGoal, 1) + "x its fill floor"},
                         {"measured", fixed(overFloor, 2) + " x"},
                         {"met", overFloor > 0.0 && overFloor <= kFloorMultipleGoal}});
        rows.push_back({{"scenario", scenario},
                        {"update_ms", counter("update_ms")},
                        {"draw_ms", counter("draw_ms")},
                        {"frame_ms", frame},
                        {"budget_share", share},
                        {"p95_frame_ms", counter("p95_frame_ms")},
                        {"floor_ms", counter("floor_ms")},
                        {"frame_over_floor", overFloor},
                        {"shape_floor_ms", counter("shape_floor_ms")},
                        {"frame_over_shape_floor", counter("frame_over_shape_floor")},
                        {"draw_calls", counter("draw_calls")},
                        {"quads", counter("quads")},
                        {"pixels", counter("pixels")},
                        {"texture_cache_mb", counter("texture_bytes") / 1e6},
                        {"resident_mb", counter("resident_bytes") / 1e6},
                        {"peak_resident_mb", residentMb}});
    }
    std::printf("(update: the touches, scheduler and actions; draw: the scene visited and submitted and the device done;\n"
                " budget: the frame's share of %.1f ms; x shapes: the frame's time over its own quads drawn plainly in one\n"
                " draw call; peak MB: the process's high mark once the scenario ends, the\n"
                " scenarios playing in turn in one game, so the last is the whole game's)\n", kFrameBudgetMilliseconds);
    // One goal for all scenarios, since they share a process whose high mark can only rise.
    goals.push_back({{"goal", "the whole game under 200 MB resident (every scenario played in one run)"},
                     {"measured", fixed(peakMb, 1) + " MB"},
                     {"met", peakMb < kResidentGoalMegabytes}});
    return rows;
}

// Every benchmark the tables above do not show, with its counters.
json otherRuns(const BenchResults& results) {
    json rows = json::array();
    bool first = true;
    for (const BenchmarkRun& run : results.runs()) {
        // Runs without times are passed over here; if they recorded an error, `main` turns it into
        // a note.
        if (kTabled.count(bench::familyOf(run.name)) || run.milliseconds.empty()) continue;
        // The heading waits for the first row, so nothing is printed when there are no other
        // benchmarks.
        if (first) std::printf("\n%-48s %10s %9s  counters\n", "Other benchmarks", "ms", "of 16.7ms");
        first = false;
        const double ms = run.medianMilliseconds();
        json counters = json::object();
        std::string text;
        for (const auto& [counter, values] : run.counters) {
            counters[counter] = bench::median(values);
            char value[64];
            std::snprintf(value, sizeof value, "%s=%.4g ", counter.c_str(), bench::median(values));
            text += value;
        }
        // The last figure is the share of a frame in percent: 1 ms shows as 6.0%.
        std::printf("%-48s %10s %8s%%  %s\n", run.name.c_str(), fixed(ms, 3).c_str(),
                    fixed(100.0 * ms / kFrameBudgetMilliseconds, 1).c_str(), text.c_str());
        rows.push_back({{"name", run.name}, {"program", run.program}, {"ms", ms}, {"counters", counters}});
    }
    return rows;
}

// The lines "EVENT INSTRUCTIONS" of `path`, printed and kept.
json instructionCounts(const std::string& path) {
    json counts = json::object();
    // Reading stops at the first pair that does not parse, and an event named twice keeps its last
    // count. A file that cannot be opened gives no counts.
    std::ifstream in(path);
    std::string event;
    long long instructions = 0;
    while (in >> event >> instructions) counts[event] = instructions;
    if (counts.empty()) return nullptr;
    std::printf("\nInstructions of one event, counted by callgrind on the null renderer (repeatable)\n");
    // The object keeps its keys sorted, so events are listed by name and not in the order of the
    // file.
    for (const auto& [name, value] : counts.items()) {
        std::printf("  %-24s %12s\n", name.c_str(), grouped(value.get<long long>()).c_str());
    }
    return counts;
}

// The load averages over 1, 5 and 15 minutes ("0.52 0.58 0.59", as /proc/loadavg begins)
// when the run began and when it ended; without them, what the first program saw.
json machine(const BenchResults& results, const std::string& loadAtStart, const std::string& loadAtEnd) {
    json renderers = json::object();
    for (const auto& [program, context] : results.contexts()) {
        // Kept per program, since the benchmark programs may have run on different renderers; the
        // set below prints each distinct name once.
        if (context.contains("gl_renderer")) renderers[program] = context["gl_renderer"];
    }
    json description = {{"cpu", cpuModel()}, {"cores", std::thread::hardware_concurrency()}, {"gl_renderers", renderers}};
    std::printf("Machine: %s, %u cores\n", cpuModel().c_str(), std::thread::hardware_concurrency());
    std::set<std::string> distinct;
    for (const auto& entry : renderers.items()) distinct.insert(entry.value().get<std::string>());
    for (const std::string& renderer : distinct) std::printf("GL renderer: %s\n", renderer.c_str());
    // Loads given on the command line win over what the benchmark files recorded. One of the two
    // is enough: the other prints as dashes and is stored as an empty string.
    if (!loadAtStart.empty() || !loadAtEnd.empty()) {
        description["load_average"] = {{"start", loadAtStart}, {"end", loadAtEnd}};
        std::printf("Load average (1, 5, 15 minutes): %s when the benchmarks began, %s when they ended\n",
                    loadAtStart.empty() ? "--" : loadAtStart.c_str(), loadAtEnd.empty() ? "--" : loadAtEnd.c_str());
    } else if (!results.contexts().empty()) {
        const json& context = results.contexts().begin()->second;
        if (context.contains("load_avg")) {
            description["load_average"] = context["load_avg"];
            std::printf("Load average when the benchmarks began: %s\n", context["load_avg"].dump().c_str());
        }
    }
    return description;
}

void printGoals(const std::vector<json>& goals) {
    std::printf("\nGoals\n");
    for (const json& goal : goals) {
        // Each goal must carry all three keys, with `met` a boolean and the other two strings.
        std::printf("  %-4s %s: %s\n", goal["met"].get<bool>() ? "met" : "NOT", goal["goal"].get<std::string>().c_str(),
                    goal["measured"].get<std::string>().c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string instructions;
    std::string loadAtStart, loadAtEnd;
    std::vector<std::string> notes;
    std::vector<std::string> files;
    // An option counts only when a value follows it, and the value is consumed with it. Anything
    // that matches no option is taken for a result file, so files and options can be mixed.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (argument == "--instructions" && i + 1 < argc) {
            instructions = argv[++i];
        } else if (argument == "--load-at-start" && i + 1 < argc) {
            loadAtStart = argv[++i];
        } else if (argument == "--load-at-end" && i + 1 < argc) {
            loadAtEnd = argv[++i];
        } else if (argument == "--note" && i + 1 < argc) {
            notes.emplace_back(argv[++i]);
        } else {
            files.push_back(argument);
        }
    }
    // The output path and at least one result file are required; exit status 2 marks wrong usage.
    if (out.empty() || files.empty()) {
        std::fprintf(stderr, "usage: bench_report --out results.json [--instructions COUNTS] [--load-at-start LOAD] [--load-at-end LOAD]\n"
                             "                    [--note TEXT]... RESULT.json...\n");
        return 2;
    }
    BenchResults results;
    for (const std::string& file : files) {
        std::string error;
        // A file that cannot be read is reported and passed over, so the report is still made from
        // the others.
        if (!results.read(file, error)) std::fprintf(stderr, "bench_report: skipping %s\n", error.c_str());
    }

    // The table functions add to this as they go, which is why the goals can only be printed after
    // the last table.
    std::vector<json> goals;
    json document;
    // These calls print as they compute, so their order is the order of the printed report. The
    // order in the JSON does not depend on it, as its keys are sorted.
    document["machine"] = machine(results, loadAtStart, loadAtEnd);
    document["sprite_frames"] = spriteTable(results, goals);
    document["start_up"] = startUp(results, goals);
    document["level_frames"] = levelFrames(results, goals);
    // Without the option the key is absent; with a file that yields no counts it is null.
    if (!instructions.empty()) document["instructions"] = instructionCounts(instructions);
    document["other"] = otherRuns(results);
    printGoals(goals);
    document["goals"] = goals;
    // Failed benchmarks join the notes from the command line. This has to come before the notes
    // are copied into the document.
    for (const BenchmarkRun& run : results.runs()) {
        if (!run.error.empty()) notes.push_back(run.name + " did not run: " + run.error);
    }
    document["notes"] = notes;
    if (!notes.empty()) std::printf("\nNotes\n");
    for (const std::string& note : notes) std::printf("  %s\n", note.c_str());

    std::ofstream file(out);
    file << document.dump(2) << "\n";
    // A file that failed to open leaves the stream in a failed state through the write, so this
    // one check covers opening too.
    if (!file) {
        std::fprintf(stderr, "bench_report: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("\nFull figures: %s\n", out.c_str());
    // Goals that were not met do not affect the exit status; they show only in the report.
    return 0;
}
