/*
 * Times a monkey run on the steady clock and, when a line is due, prints the report's event count
 * and screens with the resident memory. The time left is extrapolated from the average pace so
 * far.
 */
#include "monkey_progress.h"

#include <algorithm>
#include <cmath>

#include "resident_memory.h"

namespace player {

std::string durationText(double seconds) {
    // Rounding comes before the split into units, so 59.6 becomes 60 and reads "1 min 00 s", not
    // "60 s".
    long long whole = std::llround(std::max(seconds, 0.0));
    char text[48];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%lld h %02lld min", whole / 3600, whole % 3600 / 60);
    } else if (whole >= 60) {
        std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld s", whole);
    }
    return text;
}

MonkeyProgress::MonkeyProgress(std::FILE* out, long long events, double everySeconds)
    : out_(out),
      events_(events),
      every_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(everySeconds))),
      start_(Clock::now()),
      next_(start_ + every_) {}

void MonkeyProgress::update(const MonkeyReport& report) {
    Clock::time_point now = Clock::now();
    if (now < next_) return;
    // Counted from now, not from the missed due time, so a long stall brings one line, not a
    // burst.
    next_ = now + every_;
    double spent = std::chrono::duration<double>(now - start_).count();
    long long sent = report.eventsSent();
    double share = events_ > 0 ? static_cast<double>(sent) / static_cast<double>(events_) : 0.0;
    // With 2500 of 10000 events sent in 30 s, 30 * 0.75 / 0.25 gives 90 s left.
    std::string left = sent > 0 ? "about " + durationText(spent * (1.0 - share) / share) + " left" : "";
    std::fprintf(out_, "monkey: %lld of %lld events (%.0f%%) in %s, %zu screens and panels reached, %.0f MB resident%s%s\n",
                 sent, events_, share * 100.0, durationText(spent).c_str(), report.screensReached().size(),
                 static_cast<double>(residentBytes()) / (1024.0 * 1024.0), left.empty() ? "" : "; ", left.c_str());
    std::fflush(out_);
}

}  // namespace player
