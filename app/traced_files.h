// A file lookup that works through another one and reports each file the game writes to the
// trace, as "saved" with the name it was given and the full path it went to.
#pragma once

#include "platform/file_lookup.h"
#include "trace.h"

namespace player {

class TracedFileLookup : public tide::FileLookup {
public:
    TracedFileLookup(tide::FileLookup& files, Trace& trace) : files_(files), trace_(trace) {}

    void setSearchPaths(const std::vector<std::string>& paths) override { files_.setSearchPaths(paths); }
    std::vector<std::string> searchPaths() const override { return files_.searchPaths(); }
    std::string fullPathForFilename(const std::string& name) const override {
        return files_.fullPathForFilename(name);
    }
    bool isFileExist(const std::string& name) const override { return files_.isFileExist(name); }
    std::optional<std::string> readFile(const std::string& name) const override { return files_.readFile(name); }
    std::string writablePath() const override { return files_.writablePath(); }
    void setWritablePath(const std::string& path) override { files_.setWritablePath(path); }
    bool writeFileAtomically(const std::string& path, const std::string& bytes) override;
    bool renameFile(const std::string& from, const std::string& to) override { return files_.renameFile(from, to); }

private:
    tide::FileLookup& files_;
    Trace& trace_;
};

}  // namespace player
