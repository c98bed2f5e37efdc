// The files a run of the player could not write. The game goes on as it would on a device
// whose storage fails, showing the player nothing; the player names each file at the end of
// the run and exits with 1, so that a failed write is never taken for success.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace player {

class FailedWrites {
public:
    // Each path is kept once, in the order it first failed.
    void add(const std::string& path) {
        if (std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(path);
    }
    const std::vector<std::string>& paths() const { return paths_; }

    // The exit status of a run that ended with `status`: names each file not written on
    // stderr and makes a good run's 0 a 1.
    int endRun(int status) const;

private:
    std::vector<std::string> paths_;
};

}  // namespace player
