#include "resident_memory.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace player {

std::size_t residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long size = 0, resident = 0;
    bool read = std::fscanf(statm, "%lu %lu", &size, &resident) == 2;
    std::fclose(statm);
    long page = ::sysconf(_SC_PAGESIZE);
    return read && page > 0 ? resident * static_cast<std::size_t>(page) : 0;
}

std::size_t peakResidentBytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    std::size_t peak = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        unsigned long kilobytes = 0;
        if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%lu", &kilobytes) == 1) {
            peak = kilobytes * 1024;
            break;
        }
    }
    std::fclose(status);
    return peak;
}

}  // namespace player
