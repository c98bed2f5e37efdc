// Finding and reading asset files, and writing the app's own files.
//
// Asset names are looked up in an ordered list of search paths; the first folder holding
// the name wins. Absolute paths are taken as they are; a relative name never resolves
// outside the folder it is looked up in ("../x" finds nothing). The writable folder holds
// the settings store and the pictures the game saves.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tide {

// What became of a file put under a name that must not replace another one's.
enum class FreeName {
    Claimed,  // the file has the name
    Taken,    // something has the name already; try another
    Failed,   // it could not be done (logged)
};

class FileLookup {
public:
    virtual ~FileLookup() = default;

    // Replaces the whole list (a host that mounts an expansion file does this).
    virtual void setSearchPaths(const std::vector<std::string>& paths) = 0;
    virtual std::vector<std::string> searchPaths() const = 0;

    // The full path of the first match, or "" when no search path holds the name.
    virtual std::string fullPathForFilename(const std::string& name) const = 0;
    virtual bool isFileExist(const std::string& name) const = 0;
    // The whole file, or nothing when it cannot be found or read.
    virtual std::optional<std::string> readFile(const std::string& name) const = 0;

    // The writable folder, ending in '/'.
    virtual std::string writablePath() const = 0;
    virtual void setWritablePath(const std::string& path) = 0;

    // Writes `bytes` to `path` through a temporary file in the same folder, synced and then
    // renamed over the target, so readers see the old content or the new, never a part.
    // A relative path is taken inside the writable folder. Returns false (and logs why)
    // when the file could not be written; the old file stays.
    virtual bool writeFileAtomically(const std::string& path, const std::string& bytes) = 0;

    // Writes `bytes` as writeFileAtomically does, but under a name nothing has yet: the name
    // is claimed in one step that fails when it is taken, so two writers racing for one name
    // never replace each other's file.
    virtual FreeName writeFileUnderFreeName(const std::string& path, const std::string& bytes) = 0;

    // Moves a file to a name nothing has yet, in one step that fails when it is taken (a
    // relative path is taken inside the writable folder).
    virtual FreeName moveToFreeName(const std::string& from, const std::string& to) = 0;
};

}  // namespace tide
