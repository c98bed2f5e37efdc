/*
 * Gathers the record of a monkey run and turns it into text. Each look at the screen adds to the
 * layers seen, the targets shown and the least the game held, while touches and sent events are
 * noted apart. The number of events sent so far decides which half of the run a look belongs to,
 * so looks and events must be reported in the order they happen. At the end the leasts of the two
 * halves are compared per screen, and everything is printed from the same sorted maps and sets.
 */
#include "monkey_report.h"

#include <algorithm>

namespace player {

namespace {

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

struct Figure {
    const char* name;
    std::size_t (*of)(const HeldFigures& held);
    bool isBytes;  // of textures: shown in MB, with a bound of its own
};

// The row order is the index into every Figures array. A new row also needs a larger Figures in
// the header, and its isBytes flag picks both the unit shown and the growth bound.
constexpr Figure kFigures[] = {
    {"objects", [](const HeldFigures& h) { return h.engine.objects; }, false},
    {"nodes", [](const HeldFigures& h) { return h.engine.nodes; }, false},
    {"actions", [](const HeldFigures& h) { return h.engine.actions; }, false},
    {"callbacks", [](const HeldFigures& h) { return h.engine.callbacks; }, false},
    {"listeners", [](const HeldFigures& h) { return h.engine.listeners; }, false},
    {"textures", [](const HeldFigures& h) { return h.engine.textures; }, false},
    {"MB of textures", [](const HeldFigures& h) { return h.engine.textureBytes; }, true},
    {"looping sounds", [](const HeldFigures& h) { return h.sounds.loops; }, false},
};

std::string figureText(const Figure& figure, std::size_t value) {
    char text[32];
    if (figure.isBytes) std::snprintf(text, sizeof text, "%.1f", megabytes(value));
    else std::snprintf(text, sizeof text, "%zu", value);
    return text;
}

std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

MonkeyReport::MonkeyReport(long long events, HeldGauge gauge) : events_(events), gauge_(std::move(gauge)) {}

void MonkeyReport::looked(const ScreenView& view) {
    // Layers count as reached even when the view has no screen name; the rest of the look is filed
    // by screen and needs one.
    screens_.insert(view.layers.begin(), view.layers.end());
    if (view.screen.empty()) return;
    HeldFigures held = gauge_();
    soundFiles_ = std::max(soundFiles_, held.sounds.files);
    // Half 0 lasts while fewer than events_ / 2 events are sent: in a run of 10000, the look made
    // with 4999 sent still goes there, the one with 5000 goes to half 1.
    std::optional<Figures>& least = leastHeld_[view.screen][eventsSent_ < events_ / 2 ? 0 : 1];
    Figures now = figuresOf(held);
    // The first look of a half seeds the minimum; starting from zeros would pin every figure at 0.
    if (!least) least = now;
    // Each figure keeps its own minimum, so the stored set may mix values from different looks.
    for (std::size_t i = 0; i < now.size(); ++i) (*least)[i] = std::min((*least)[i], now[i]);
    Targets& targets = targets_[view.screen];
    // The set folds targets of one name together, so a tool drawn as many sprites gains one look
    // here, not one per sprite.
    std::set<std::string> names;
    for (const TouchTarget& target : view.targets) names.insert(target.name);
    for (const std::string& name : names) ++targets.looks[name];
}

std::set<std::string> MonkeyReport::Targets::shown() const {
    std::set<std::string> names;
    for (const auto& [name, count] : looks) {
        if (count >= kShownLooks) names.insert(name);
    }
    return names;
}

// The monkey calls this while planning an event, before its steps have played, so the count runs
// ahead of what the game has received.
void MonkeyReport::sent(MonkeyEvent event, bool aimed) {
    Counts& counts = counts_[event];
    ++counts.all;
    counts.aimed += aimed;
    ++eventsSent_;
}

MonkeyReport::Figures MonkeyReport::figuresOf(const HeldFigures& held) {
    // Checks that the table and the array have the same length; a change of order would go
    // unnoticed.
    static_assert(std::size(kFigures) == std::tuple_size_v<Figures>);
    Figures figures{};
    for (std::size_t i = 0; i < figures.size(); ++i) figures[i] = kFigures[i].of(held);
    return figures;
}

std::vector<std::string> MonkeyReport::heldGrowth() const {
    std::vector<std::string> grown;
    if (!memoryChecked()) return grown;
    for (const auto& [screen, least] : leastHeld_) {
        // A screen seen in only one half has nothing to be compared with and is passed over.
        if (!least[0] || !least[1]) continue;
        for (std::size_t i = 0; i < std::size(kFigures); ++i) {
            std::size_t first = (*least[0])[i], second = (*least[1])[i];
            std::size_t bound = kFigures[i].isBytes ? kTextureGrowthBound : kHeldGrowthBound;
            // The bound is added to the first value instead of subtracting the two, since the
            // unsigned difference would wrap when the second half held less. With 100 objects at
            // first, 116 passes and 117 is listed.
            if (second <= first + bound) continue;
            grown.push_back("on " + screen + ", " + figureText(kFigures[i], second) + " " + kFigures[i].name +
                            " against " + figureText(kFigures[i], first));
        }
    }
    return grown;
}

void MonkeyReport::touched(const std::string& screen, const std::string& target) {
    targets_[screen].touched.insert(target);
}

long long MonkeyReport::count(MonkeyEvent event) const {
    // Looked up with find, as operator[] would insert an entry and cannot be used in a const
    // method; a kind never sent counts as 0.
    auto found = counts_.find(event);
    return found == counts_.end() ? 0 : found->second.all;
}

long long MonkeyReport::aimedCount(MonkeyEvent event) const {
    auto found = counts_.find(event);
    return found == counts_.end() ? 0 : found->second.aimed;
}

std::set<std::string> MonkeyReport::targetsShown(const std::string& screen) const {
    auto found = targets_.find(screen);
    return found == targets_.end() ? std::set<std::string>() : found->second.shown();
}

// Returns a copy, empty for an unknown screen. The monkey subtracts it from the names on view to
// find targets it has not tried yet.
std::set<std::string> MonkeyReport::targetsTouched(const std::string& screen) const {
    auto found = targets_.find(screen);
    return found == targets_.end() ? std::set<std::string>() : found->second.touched;
}

void MonkeyReport::print(std::FILE* out, uint64_t seed, long long frames, double seconds,
                         std::size_t peakResident) const {
    // The cast matches %llu, because the type behind uint64_t differs between platforms.
    std::fprintf(out, "monkey: seed %llu: %lld events in %lld frames (%.1f s of play)\n",
                 static_cast<unsigned long long>(seed), eventsSent_, frames, seconds);
    std::fprintf(out,
                 "monkey: %lld taps (%lld aimed at a target), %lld drags (%lld from a target), %lld back keys, "
                 "%lld trips to the background and %lld back, %lld host callbacks\n",
                 count(MonkeyEvent::Tap), aimedCount(MonkeyEvent::Tap), count(MonkeyEvent::Drag),
                 aimedCount(MonkeyEvent::Drag), count(MonkeyEvent::BackKey), count(MonkeyEvent::Background),
                 count(MonkeyEvent::Foreground), count(MonkeyEvent::HostCallback));
    std::fprintf(out, "monkey: screens and panels reached (%zu): %s\n", screens_.size(), joined(screens_).c_str());
    printTargets(out);
    printMemory(out, peakResident);
}

void MonkeyReport::printTargets(std::FILE* out) const {
    for (const auto& [screen, targets] : targets_) {
        std::set<std::string> shown = targets.shown();
        std::set<std::string> missed;
        // Both inputs are std::sets, which gives set_difference the sorted ranges it requires.
        std::set_difference(shown.begin(), shown.end(), targets.touched.begin(), targets.touched.end(),
                            std::inserter(missed, missed.end()));
        // The count covers only targets that are both shown and touched, while the list names
        // everything touched. A target touched but seen at too few looks is therefore listed
        // without being counted.
        std::fprintf(out, "monkey: tools reached on %s (%zu of the %zu shown): %s\n", screen.c_str(),
                     shown.size() - missed.size(), shown.size(), joined(targets.touched).c_str());
        if (!missed.empty()) std::fprintf(out, "monkey: tools not reached on %s: %s\n", screen.c_str(), joined(missed).c_str());
    }
}

void MonkeyReport::printMemory(std::FILE* out, std::size_t peakResident) const {
    char bound[96];
    if (memoryChecked()) {
        std::snprintf(bound, sizeof bound, "at most %zu more of each, %.0f MB of textures", kHeldGrowthBound,
                      megabytes(kTextureGrowthBound));
    } else {
        std::snprintf(bound, sizeof bound, "not checked below %lld events", kMemoryCheckEvents);
    }
    std::fprintf(out, "monkey: held at the least on each screen, in the first half of the run / in the second (%s):\n",
                 bound);
    for (const auto& entry : leastHeld_) {
        const LeastHeld& least = entry.second;
        std::string figures;
        for (std::size_t i = 0; i < std::size(kFigures); ++i) {
            std::string halves;
            for (const std::optional<Figures>& half : least) {
                // A half without figures prints as "-", so a screen first entered late in the run
                // reads like "-/120 objects".
                halves += (halves.empty() ? "" : "/") + (half ? figureText(kFigures[i], (*half)[i]) : std::string("-"));
            }
            figures += (figures.empty() ? "" : ", ") + halves + " " + kFigures[i].name;
        }
        std::fprintf(out, "monkey:   %s: %s\n", entry.first.c_str(), figures.c_str());
    }
    // This is the highest file count read at any look on a named screen.
    std::fprintf(out, "monkey: %zu sound files played, each kept decoded\n", soundFiles_);
    std::fprintf(out, "monkey: resident memory %.1f MB at the peak (the bound is %.0f MB)\n", megabytes(peakResident),
                 megabytes(kResidentBound));
}

}  // namespace player
