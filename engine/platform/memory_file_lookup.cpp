/*
 * Serves files from a map of full path to bytes. Reads first resolve a name to a key of that map
 * through the search paths, while writes put relative paths in the writable folder. A written file
 * is therefore found again under the same relative name only when a search path names that folder.
 */
#include "platform/memory_file_lookup.h"

#include "base/log.h"

namespace tide {

MemoryFileLookup::MemoryFileLookup() : searchPaths_{"/"}, writablePath_("/writable/") {}

void MemoryFileLookup::addFile(const std::string& fullPath, std::string bytes) {
    files_[fullPath] = std::move(bytes);
}

void MemoryFileLookup::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

std::string MemoryFileLookup::fullPathForFilename(const std::string& name) const {
    // An absolute path must match a key exactly; it is not normalised, so "/a//b.png" does not
    // find "/a/b.png".
    if (isAbsolutePath(name)) return files_.count(name) ? name : std::string();
    std::optional<std::string> relative = containedRelativeName(name);
    if (!relative) return {};
    for (const std::string& folder : searchPaths_) {
        std::string candidate = joinPath(folder, *relative);
        if (files_.count(candidate)) return candidate;
    }
    return {};
}

bool MemoryFileLookup::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::string> MemoryFileLookup::readFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    // `at` cannot throw here, since a non-empty path was just found among the keys.
    return files_.at(path);
}

void MemoryFileLookup::setWritablePath(const std::string& path) {
    // An empty path stays empty instead of becoming "/", and relative names are then stored as
    // they stand.
    writablePath_ = path.empty() || path.back() == '/' ? path : path + "/";
}

std::string MemoryFileLookup::writableFullPath(const std::string& path) const {
    return isAbsolutePath(path) ? path : joinPath(writablePath_, path);
}

bool MemoryFileLookup::writeFileAtomically(const std::string& path, const std::string& bytes) {
    files_[writableFullPath(path)] = bytes;
    return true;
}

FreeName MemoryFileLookup::writeFileUnderFreeName(const std::string& path, const std::string& bytes) {
    // `emplace` inserts only when the key is absent, so a file already there keeps its bytes.
    return files_.emplace(writableFullPath(path), bytes).second ? FreeName::Claimed : FreeName::Taken;
}

FreeName MemoryFileLookup::moveToFreeName(const std::string& from, const std::string& to) {
    auto it = files_.find(writableFullPath(from));
    if (it == files_.end()) {
        TIDE_LOG_WARN("cannot rename \"%s\": no such file", from.c_str());
        return FreeName::Failed;
    }
    // Tested before the bytes are moved out, so a refused move leaves the source whole. Moving a
    // file onto its own name also gives Taken.
    if (files_.count(writableFullPath(to))) return FreeName::Taken;
    std::string bytes = std::move(it->second);
    files_.erase(it);
    files_[writableFullPath(to)] = std::move(bytes);
    return FreeName::Claimed;
}

}  // namespace tide
