/*
 * Scans the process's status text for its VmHWM line and converts the kilobytes there to bytes.
 */
#include "resident_memory.h"

#include <cstdio>
#include <cstring>

namespace player {

std::size_t peakResidentBytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    std::size_t peak = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        unsigned long kilobytes = 0;
        // The label is 6 characters long, and %lu skips the blanks after it.
        if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%lu", &kilobytes) == 1) {
            peak = kilobytes * 1024;
            break;
        }
    }
    std::fclose(status);
    return peak;
}

}  // namespace player
