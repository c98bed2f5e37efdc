// A fresh folder of its own under the system's temporary folder ($TMPDIR, else /tmp), for a
// run that must not touch the user's data: the monkey's settings and shared pictures.
#pragma once

#include <memory>
#include <string>

namespace player {

class ScratchFolder {
public:
    // Makes "<temporary folder>/<prefix>-XXXXXX"; nothing (and `error` says why) when it cannot.
    static std::unique_ptr<ScratchFolder> create(const std::string& prefix, std::string& error);
    // Removes the folder and everything in it, unless it is kept.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Leaves the folder in place when this goes (to look into after a failed run).
    void keep() { kept_ = true; }

private:
    explicit ScratchFolder(std::string path) : path_(std::move(path)) {}

    std::string path_;
    bool kept_ = false;
};

}  // namespace player
