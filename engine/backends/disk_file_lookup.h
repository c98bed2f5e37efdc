// The file lookup on a POSIX file system: assets found in an ordered list of folders, and a
// writable folder for the app's own files, created when missing.
#pragma once

#include <cstddef>

#include "platform/file_lookup.h"

namespace tide {

// The folder that holds the running program ("" where it cannot be told).
std::string programFolder();
// The folder "assets" beside the running program, where a build keeps its assets.
std::string programAssetFolder();

// No file the game reads (a picture, a sound, a property list, its settings) comes near this
// size; a larger one is damaged or not the game's, and reading it whole could take all the
// memory there is. It is refused before it is read, and logged as a file that cannot be read.
constexpr std::size_t kLargestReadableFile = std::size_t{64} << 20;

class DiskFileLookup : public FileLookup {
public:
    explicit DiskFileLookup(const std::string& writablePath,
                            std::vector<std::string> searchPaths = {programAssetFolder()});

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

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

// Removes the temporaries that writes of ours left in `folder` when they were cut short (the
// process killed between writing and renaming): the files "NAME.tmp-XXXXXX" whose NAME starts
// with `prefix`, untouched for longer than any write takes, so that a write still running in
// another process keeps its own. Returns how many went.
int removeStaleTemporaries(const std::string& folder, const std::string& prefix = "");

// The per-user data folder of an application: $XDG_DATA_HOME/<app>, or ~/.local/share/<app>
// when XDG_DATA_HOME is unset or not absolute.
std::string userDataFolder(const std::string& appName);

}  // namespace tide
