// A file lookup over files kept in memory: the null file service. Search paths, name
// resolution and atomic replacement behave as on disk, so code that finds, reads and writes
// files can be run and tested without touching the file system.
#pragma once

#include <map>

#include "platform/file_lookup.h"
#include "platform/file_path.h"

namespace tide {

class MemoryFileLookup : public FileLookup {
public:
    MemoryFileLookup();

    // Puts a file at a full path ("/assets/a.png").
    void addFile(const std::string& fullPath, std::string bytes);

    void setSearchPaths(const std::vector<std::string>& paths) override;
    std::vector<std::string> searchPaths() const override { return searchPaths_; }
    std::string fullPathForFilename(const std::string& name) const override;
    bool isFileExist(const std::string& name) const override;
    std::optional<std::string> readFile(const std::string& name) const override;
    std::string writablePath() const override { return writablePath_; }
    void setWritablePath(const std::string& path) override;
    bool writeFileAtomically(const std::string& path, const std::string& bytes) override;
    FreeName writeFileUnderFreeName(const std::string& path, const std::string& bytes) override;
    FreeName moveToFreeName(const std::string& from, const std::string& to) override;

private:
    std::string writableFullPath(const std::string& path) const;

    std::map<std::string, std::string> files_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace tide
