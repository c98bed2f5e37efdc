#include "platform/memory_file_lookup.h"

namespace tide {

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

MemoryFileLookup::MemoryFileLookup() : searchPaths_{"/"}, writablePath_("/writable/") {}

void MemoryFileLookup::addFile(const std::string& fullPath, std::string bytes) {
    files_[fullPath] = std::move(bytes);
}

void MemoryFileLookup::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

std::string MemoryFileLookup::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return files_.count(name) ? name : std::string();
    for (const std::string& folder : searchPaths_) {
        std::string candidate = joinPath(folder, name);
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
    return files_.at(path);
}

void MemoryFileLookup::setWritablePath(const std::string& path) {
    writablePath_ = path.empty() || path.back() == '/' ? path : path + "/";
}

bool MemoryFileLookup::writeFileAtomically(const std::string& path, const std::string& bytes) {
    files_[path] = bytes;
    return true;
}

}  // namespace tide
