// The results of several rounds of benchmark programs, read from Google Benchmark's JSON
// files, gathered by benchmark run and reduced to medians. A shared machine gives noisy
// figures, so each figure is the median of the rounds, and comparisons are drawn between
// figures of the same rounds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_statistics.h"

namespace bench {

// One benchmark run (a name with its arguments) over all rounds.
struct BenchmarkRun {
    std::string program;                              // the executable's file name
    std::string name;                                 // "BM_TideSpriteFrame/sprites:1000/textures:1"
    std::vector<double> milliseconds;                 // the real time of a frame, one a round
    std::map<std::string, std::vector<double>> counters;  // by counter name, one a round
    std::string error;                                // why it did not run, if it did not

    double medianMilliseconds() const;
    std::optional<double> medianCounter(const std::string& counter) const;
    // The value of an argument in the name ("sprites" in ".../sprites:1000/..."), if any.
    std::optional<long long> argument(const std::string& key) const;
};

class BenchResults {
public:
    // Reads one program's output of one round; false (and why, in `error`) for a file that
    // is not Google Benchmark's JSON.
    bool read(const std::string& path, std::string& error);

    const BenchmarkRun* find(const std::string& family, const std::map<std::string, long long>& arguments) const;
    // Every run of a family, in the order first seen.
    std::vector<const BenchmarkRun*> family(const std::string& family) const;
    const std::vector<BenchmarkRun>& runs() const { return runs_; }
    // Custom context of each program (its "renderer" and "gl_renderer"), by program.
    const std::map<std::string, nlohmann::json>& contexts() const { return contexts_; }

private:
    BenchmarkRun& runNamed(const std::string& program, const std::string& name);

    std::vector<BenchmarkRun> runs_;
    std::map<std::string, nlohmann::json> contexts_;
};

// The family of a run name: what comes before the first '/'.
std::string familyOf(const std::string& name);
// The first part after the family: "hair_salon_dryer" in
// "BM_LevelFrame/hair_salon_dryer/iterations:180".
std::string firstArgumentOf(const std::string& name);

}  // namespace bench
