#include "traced_files.h"

#include "platform/file_path.h"

namespace player {

bool TracedFileLookup::writeFileAtomically(const std::string& path, const std::string& bytes) {
    if (!files_.writeFileAtomically(path, bytes)) return false;
    std::string fullPath = tide::isAbsolutePath(path) ? path : tide::joinPath(files_.writablePath(), path);
    trace_.event("saved").text("file", path).text("path", fullPath)
        .number("bytes", static_cast<double>(bytes.size()));
    return true;
}

}  // namespace player
