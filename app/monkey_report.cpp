#include "monkey_report.h"

#include <algorithm>

namespace player {

namespace {

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

MonkeyReport::MonkeyReport(long long events, MemoryGauge gauge) : events_(events), gauge_(std::move(gauge)) {}

void MonkeyReport::looked(const ScreenView& view) {
    screens_.insert(view.layers.begin(), view.layers.end());
    if (view.screen.empty()) return;
    Targets& targets = targets_[view.screen];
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

void MonkeyReport::sent(MonkeyEvent event, bool aimed) {
    Counts& counts = counts_[event];
    ++counts.all;
    counts.aimed += aimed;
    // The first and the last tenth of the run, each at least one event.
    long long tenth = std::max(events_ / 10, 1LL);
    if (eventsSent_ < tenth || eventsSent_ >= events_ - tenth) {
        std::size_t now = gauge_();
        std::size_t& peak = eventsSent_ < tenth ? memory_.firstTenthPeak : memory_.lastTenthPeak;
        peak = std::max(peak, now);
    }
    ++eventsSent_;
}

void MonkeyReport::touched(const std::string& screen, const std::string& target) {
    targets_[screen].touched.insert(target);
}

long long MonkeyReport::count(MonkeyEvent event) const {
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

std::set<std::string> MonkeyReport::targetsTouched(const std::string& screen) const {
    auto found = targets_.find(screen);
    return found == targets_.end() ? std::set<std::string>() : found->second.touched;
}

void MonkeyReport::print(std::FILE* out, uint64_t seed, long long frames, double seconds,
                         std::size_t peakResident) const {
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
        std::set_difference(shown.begin(), shown.end(), targets.touched.begin(), targets.touched.end(),
                            std::inserter(missed, missed.end()));
        std::fprintf(out, "monkey: tools reached on %s (%zu of the %zu shown): %s\n", screen.c_str(),
                     shown.size() - missed.size(), shown.size(), joined(targets.touched).c_str());
        if (!missed.empty()) std::fprintf(out, "monkey: tools not reached on %s: %s\n", screen.c_str(), joined(missed).c_str());
    }
}

void MonkeyReport::printMemory(std::FILE* out, std::size_t peakResident) const {
    char bound[64];
    if (memoryChecked()) {
        std::snprintf(bound, sizeof bound, "the bound is %.0f MB", megabytes(kMemoryGrowthBound));
    } else {
        std::snprintf(bound, sizeof bound, "not checked below %lld events", kMemoryCheckEvents);
    }
    std::fprintf(out,
                 "monkey: resident memory apart from the cached textures at most %.1f MB in the first tenth, "
                 "%.1f MB in the last (%+.1f MB; %s); resident memory %.1f MB at the peak\n",
                 megabytes(memory_.firstTenthPeak), megabytes(memory_.lastTenthPeak),
                 megabytes(memory_.lastTenthPeak) - megabytes(memory_.firstTenthPeak), bound, megabytes(peakResident));
}

}  // namespace player
