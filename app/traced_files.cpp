#include "traced_files.h"

#include "platform/file_path.h"

namespace player {

std::string TracedFileLookup::fullPathForFilename(const std::string& name) const {
    std::string path = files_.fullPathForFilename(name);
    if (path.empty()) notFound(name);
    return path;
}

bool TracedFileLookup::isFileExist(const std::string& name) const {
    bool exists = files_.isFileExist(name);
    if (!exists) notFound(name);
    return exists;
}

std::optional<std::string> TracedFileLookup::readFile(const std::string& name) const {
    std::optional<std::string> bytes = files_.readFile(name);
    if (!bytes) {
        notFound(name);
    } else {
        trace_.event("read").text("file", name).number("bytes", static_cast<double>(bytes->size()));
    }
    return bytes;
}

void TracedFileLookup::notFound(const std::string& name) const { trace_.event("not-found").text("file", name); }

bool TracedFileLookup::writeFileAtomically(const std::string& path, const std::string& bytes) {
    if (!files_.writeFileAtomically(path, bytes)) return false;
    std::string fullPath = tide::isAbsolutePath(path) ? path : tide::joinPath(files_.writablePath(), path);
    trace_.event("saved").text("file", path).text("path", fullPath)
        .number("bytes", static_cast<double>(bytes.size()));
    return true;
}

}  // namespace player
