// How far a long monkey run is: a line on stderr every few seconds of real time with the
// events sent, the screens reached, the memory held and an estimate of the time left.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "monkey_report.h"

namespace player {

// "1 h 04 min", "12 min 05 s", "42 s".
std::string durationText(double seconds);

class MonkeyProgress {
public:
    static constexpr double kEverySeconds = 5.0;

    // A line every `everySeconds` of real time, the first after that long.
    MonkeyProgress(std::FILE* out, long long events, double everySeconds = kEverySeconds);

    // After a frame: prints a line when one is due.
    void update(const MonkeyReport& report);

private:
    using Clock = std::chrono::steady_clock;

    std::FILE* out_;
    long long events_;
    Clock::duration every_;
    Clock::time_point start_;
    Clock::time_point next_;
};

}  // namespace player
