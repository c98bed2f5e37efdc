// Comparing accumulated frame time with a mark. Timers and actions add up float frame steps
// in double precision and count a mark as reached within a tenth of a millisecond, so that a
// run stepped at a fixed 1/60 s lands every event on the same frame on any machine (twelve
// steps reach 0.2 s).
#pragma once

namespace tide {

inline constexpr double kTimeTolerance = 1e-4;

inline bool hasReached(double time, double mark) { return time + kTimeTolerance >= mark; }

}  // namespace tide
