/*
 * Names the collected paths on stderr and settles the exit status.
 */
#include "failed_writes.h"

#include <cstdio>

#include "base/utf8.h"

namespace player {

int FailedWrites::endRun(int status) const {
    for (const std::string& path : paths_) {
        std::fprintf(stderr, "shellora: could not write \"%s\"\n", tide::printableText(path).c_str());
    }
    // A status other than 0 is kept: 2 stays 2, while 0 becomes 1 once a path is listed.
    return paths_.empty() || status != 0 ? status : 1;
}

}  // namespace player
