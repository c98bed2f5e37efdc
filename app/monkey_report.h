// What a monkey run did and reached: its events by kind, the screens and panels it saw, the
// targets it touched on each screen out of those shown there (a target counts as shown once
// it was there at kShownLooks of the monkey's looks, so that a button passing through an
// entry animation is not held against the run), and what the game held along the way.
//
// What the game holds is read at every look, from the figures the engine counts (objects,
// nodes, actions, callbacks, listeners, textures and their bytes, looping sounds): the same
// events give the same figures, whatever the allocator, the driver or the machine do. What a
// screen holds changes as it is played, but the least it holds is what it holds freshly
// entered, which is the same at the end of a run as at its start unless something leaks: a
// leak grows with every event. So for each screen reached in both halves of the run, the
// least held in the second half may exceed the least held in the first by kHeldGrowthBound of
// any kind (kTextureGrowthBound of texture bytes) at most. Only a run of kMemoryCheckEvents
// or more is held to it: a shorter one may reach a screen too seldom to tell. The resident
// memory of the process, which follows the allocator and the driver too, is only held to a
// generous bound, kResidentBound, at its peak.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scene/director.h"
#include "touch_targets.h"
#include "traced_audio.h"

namespace player {

enum class MonkeyEvent { Tap, Drag, BackKey, Background, Foreground, HostCallback };

// What the game holds at one moment: the engine's figures, and its sounds.
struct HeldFigures {
    tide::Holdings engine;
    SoundHoldings sounds;
};

class MonkeyReport {
public:
    static constexpr std::size_t kHeldGrowthBound = 16;
    static constexpr std::size_t kTextureGrowthBound = std::size_t{16} << 20;
    static constexpr std::size_t kResidentBound = std::size_t{1} << 30;
    static constexpr long long kMemoryCheckEvents = 10000;
    static constexpr long long kShownLooks = 50;

    using HeldGauge = std::function<HeldFigures()>;
    // `events`: how many the run is to send; `gauge` reads what the game holds.
    MonkeyReport(long long events, HeldGauge gauge);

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
    bool memoryChecked() const { return events_ >= kMemoryCheckEvents; }
    // What grew beyond its bound, as "on SCREEN, N objects against M" for each; empty when
    // nothing did or the run is too short to tell.
    std::vector<std::string> heldGrowth() const;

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
    // The figures of HeldFigures the check compares, in the order of kFigures.
    using Figures = std::array<std::size_t, 8>;
    // The least held on one screen in the first half of the run and in the second, figure by
    // figure; nothing for a half that did not reach it.
    using LeastHeld = std::array<std::optional<Figures>, 2>;

    static Figures figuresOf(const HeldFigures& held);
    void printTargets(std::FILE* out) const;
    void printMemory(std::FILE* out, std::size_t peakResident) const;

    long long events_;
    HeldGauge gauge_;
    long long eventsSent_ = 0;
    std::map<MonkeyEvent, Counts> counts_;
    std::set<std::string> screens_;
    std::map<std::string, Targets> targets_;
    std::map<std::string, LeastHeld> leastHeld_;
    std::size_t soundFiles_ = 0;  // the most the run played
};

}  // namespace player
