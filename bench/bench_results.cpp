/*
 * Turns the JSON of repeated benchmark rounds into one record per run name. Each read() appends
 * its samples to that record's time and counter lists, and medians are worked out only when asked
 * for, over whatever has been read by then. Lookups by family and by argument parse the run name
 * itself, which is stored with its time suffix cut off.
 */
#include "bench_results.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace bench {

namespace {

// Google Benchmark's own keys of a run; everything else on a run is a user counter.
bool isOwnKey(const std::string& key) {
    static const char* const own[] = {"name", "family_index", "per_family_instance_index", "run_name", "run_type",
                                      "repetitions", "repetition_index", "threads", "iterations", "real_time",
                                      "cpu_time", "time_unit", "aggregate_name", "aggregate_unit",
                                      "error_occurred", "error_message", "label"};
    return std::find(std::begin(own), std::end(own), key) != std::end(own);
}

double toMilliseconds(double value, const std::string& unit) {
    if (unit == "ns") return value / 1e6;
    if (unit == "us") return value / 1e3;
    if (unit == "s") return value * 1e3;
    // Milliseconds, and any unit not listed above, pass through unchanged; 2500000 with "ns" gives
    // 2.5.
    return value;
}

// "BM_X/sprites:1000/textures:1/real_time" -> "BM_X/sprites:1000/textures:1"
std::string withoutTimeSuffix(std::string name) {
    for (const char* suffix : {"/real_time", "/manual_time"}) {
        const std::string tail = suffix;
        // The name must be longer than the suffix, so cutting never leaves it empty.
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
            name.erase(name.size() - tail.size());
        }
    }
    return name;
}

}  // namespace

std::string familyOf(const std::string& name) { return name.substr(0, name.find('/')); }

std::string firstArgumentOf(const std::string& name) {
    const std::size_t start = name.find('/');
    if (start == std::string::npos) return "";
    // Without a second '/', find gives npos and the huge count is clamped to the end of the name:
    // "BM_X/a" gives "a".
    return name.substr(start + 1, name.find('/', start + 1) - start - 1);
}

double BenchmarkRun::medianMilliseconds() const { return median(milliseconds); }

std::optional<double> BenchmarkRun::medianCounter(const std::string& counter) const {
    auto it = counters.find(counter);
    if (it == counters.end() || it->second.empty()) return std::nullopt;
    return median(it->second);
}

std::optional<long long> BenchmarkRun::argument(const std::string& key) const {
    const std::string marker = "/" + key + ":";
    const std::size_t at = name.find(marker);
    if (at == std::string::npos) return std::nullopt;
    // The leading '/' and the ':' in the marker keep a key from matching the tail of a longer one.
    // stoll stops at the first non-digit, so "1000/textures:1" gives 1000.
    return std::stoll(name.substr(at + marker.size()));
}

bool BenchResults::read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    // With exceptions off, malformed text comes back as a discarded value, and so does a file that
    // cannot be opened, since its stream yields nothing.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.contains("benchmarks") || !document.contains("context")) {
        error = "\"" + path + "\" is not the JSON output of a benchmark program";
        return false;
    }
    const nlohmann::json& context = document["context"];
    const std::string program =
        std::filesystem::path(context.value("executable", path)).filename().string();
    contexts_[program] = context;
    for (const nlohmann::json& entry : document["benchmarks"]) {
        // Aggregate rows are skipped because medians are taken here from the single samples; an
        // entry without a run_type counts as a sample.
        if (entry.value("run_type", "iteration") != "iteration") continue;
        BenchmarkRun& run = runNamed(program, withoutTimeSuffix(entry.value("run_name", entry.value("name", ""))));
        // A failed entry still creates its run, so the failure stays visible, but it adds no time
        // that would distort the median.
        if (entry.value("error_occurred", false)) {
            run.error = entry.value("error_message", "failed");
            continue;
        }
        run.milliseconds.push_back(toMilliseconds(entry.value("real_time", 0.0), entry.value("time_unit", "ns")));
        for (const auto& [key, value] : entry.items()) {
            if (!isOwnKey(key) && value.is_number()) run.counters[key].push_back(value.get<double>());
        }
    }
    return true;
}

// The reference points into runs_, and the next new name may reallocate that vector, so use it
// before calling again.
BenchmarkRun& BenchResults::runNamed(const std::string& program, const std::string& name) {
    auto it = std::find_if(runs_.begin(), runs_.end(), [&](const BenchmarkRun& run) { return run.name == name; });
    if (it != runs_.end()) return *it;
    runs_.push_back({program, name, {}, {}, {}});
    return runs_.back();
}

const BenchmarkRun* BenchResults::find(const std::string& family,
                                       const std::map<std::string, long long>& arguments) const {
    for (const BenchmarkRun* run : this->family(family)) {
        // An argument missing from the name is an empty optional, which equals no number, so that
        // run is passed over. With no arguments given, the family's first run matches.
        const bool matches = std::all_of(arguments.begin(), arguments.end(),
                                         [&](const auto& argument) { return run->argument(argument.first) == argument.second; });
        if (matches) return run;
    }
    return nullptr;
}

// The pointers refer to elements of runs_ and can dangle after another read().
std::vector<const BenchmarkRun*> BenchResults::family(const std::string& family) const {
    std::vector<const BenchmarkRun*> found;
    for (const BenchmarkRun& run : runs_) {
        if (familyOf(run.name) == family) found.push_back(&run);
    }
    return found;
}

}  // namespace bench
