// How much memory the process holds in RAM, as the kernel counts it (Linux /proc).
#pragma once

#include <cstddef>

namespace player {

// The largest resident set so far (the high-water mark), in bytes; 0 where it cannot be read.
std::size_t peakResidentBytes();

}  // namespace player
