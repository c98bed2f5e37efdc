// What a monkey run did and reached: its events by kind, the screens and panels it saw, the
// targets it touched on each screen out of those shown there (a target counts as shown once
// it was there at kShownLooks of the monkey's looks, so that a button passing through an
// entry animation is not held against the run), and the memory held along the way (as the
// gauge reads it: the game's, the resident memory apart from the cached textures), which must
// not grow from the first tenth of the run to the last by more than a small bound (a leak
// grows with every event). Only a run of kMemoryCheckEvents or more is held to it: the first
// tenth of a shorter one may not have been to every screen yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "touch_targets.h"

namespace player {

enum class MonkeyEvent { Tap, Drag, BackKey, Background, Foreground, HostCallback };

struct MemoryFigures {
    std::size_t firstTenthPeak = 0;  // bytes
    std::size_t lastTenthPeak = 0;
    std::size_t growth() const { return lastTenthPeak > firstTenthPeak ? lastTenthPeak - firstTenthPeak : 0; }
};

class MonkeyReport {
public:
    // Growth of the resident memory the run may show between its first and last tenth.
    static constexpr std::size_t kMemoryGrowthBound = 32u << 20;
    static constexpr long long kMemoryCheckEvents = 10000;
    static constexpr long long kShownLooks = 50;

    using MemoryGauge = std::function<std::size_t()>;
    // `events`: how many the run is to send; `gauge` reads the memory held (in bytes).
    MonkeyReport(long long events, MemoryGauge gauge);

    // The monkey looked at the screen before an event.
    void looked(const ScreenView& view);
    // It sent an event; `aimed`: a tap or drag that began on a target it chose.
    void sent(MonkeyEvent event, bool aimed);
    // A touch came down inside `target` of `screen`.
    void touched(const std::string& screen, const std::string& target);

    long long eventsSent() const { return eventsSent_; }
    long long count(MonkeyEvent event) const;
    long long aimedCount(MonkeyEvent event) const;
    const std::set<std::string>& screensReached() const { return screens_; }
    // The targets shown on `screen`, and those touched.
    std::set<std::string> targetsShown(const std::string& screen) const;
    std::set<std::string> targetsTouched(const std::string& screen) const;
    const MemoryFigures& memory() const { return memory_; }
    bool memoryChecked() const { return events_ >= kMemoryCheckEvents; }
    bool memoryHeld() const { return !memoryChecked() || memory_.growth() <= kMemoryGrowthBound; }

    // Writes the report, one "monkey: " line each.
    void print(std::FILE* out, uint64_t seed, long long frames, double seconds, std::size_t peakResident) const;

private:
    struct Targets {
        std::map<std::string, long long> looks;  // at how many looks each target was there
        std::set<std::string> touched;

        std::set<std::string> shown() const;
    };
    struct Counts {
        long long all = 0;
        long long aimed = 0;
    };

    void printTargets(std::FILE* out) const;
    void printMemory(std::FILE* out, std::size_t peakResident) const;

    long long events_;
    MemoryGauge gauge_;
    long long eventsSent_ = 0;
    std::map<MonkeyEvent, Counts> counts_;
    std::set<std::string> screens_;
    std::map<std::string, Targets> targets_;
    MemoryFigures memory_;
};

}  // namespace player
