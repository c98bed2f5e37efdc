// A file lookup that works through another one and reports to the trace each file the game
// writes, as "saved" with the name it was given and the full path it went to; each file it
// reads, as "read" with the name and the bytes read; each file that is there but could not be
// read (too large, unreadable), as "unreadable"; and each name it looks for in vain, as
// "not-found". What a run loaded, and what it missed, can so be told from outside. A write
// that fails goes into `failed`.
#pragma once

#include "failed_writes.h"
#include "platform/file_lookup.h"
#include "trace.h"

namespace player {

class TracedFileLookup : public tide::FileLookup {
public:
    TracedFileLookup(tide::FileLookup& files, Trace& trace, FailedWrites& failed)
        : files_(files), trace_(trace), failed_(failed) {}

    void setSearchPaths(const std::vector<std::string>& paths) override { files_.setSearchPaths(paths); }
    std::vector<std::string> searchPaths() const override { return files_.searchPaths(); }
    std::string fullPathForFilename(const std::string& name) const override;
    bool isFileExist(const std::string& name) const override;
    std::optional<std::string> readFile(const std::string& name) const override;
    std::string writablePath() const override { return files_.writablePath(); }
    void setWritablePath(const std::string& path) override { files_.setWritablePath(path); }
    bool writeFileAtomically(const std::string& path, const std::string& bytes) override;
    tide::FreeName writeFileUnderFreeName(const std::string& path, const std::string& bytes) override;
    tide::FreeName moveToFreeName(const std::string& from, const std::string& to) override {
        return files_.moveToFreeName(from, to);
    }

private:
    void notFound(const std::string& name) const;
    std::string fullPathOf(const std::string& path) const;
    void written(const std::string& path, const std::string& bytes, bool done);

    tide::FileLookup& files_;
    Trace& trace_;
    FailedWrites& failed_;
};

}  // namespace player
