/*
 * Ties a uniquely named folder to the life of an object, whose destructor deletes the tree unless
 * told to keep it.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_path.h"

namespace player {

std::unique_ptr<ScratchFolder> ScratchFolder::create(const std::string& prefix, std::string& error) {
    std::error_code ignored;
    std::string base = std::filesystem::temp_directory_path(ignored).string();
    if (base.empty()) base = "/tmp";
    std::string pattern = tide::joinPath(base, prefix + "-XXXXXX");
    // mkdtemp replaces the six X's in place, so on success the pattern holds the real path.
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder \"" + pattern + "\": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<ScratchFolder>(new ScratchFolder(pattern));
}

ScratchFolder::~ScratchFolder() {
    if (kept_) return;
    std::error_code ignored;
    // The error_code overload reports failure without throwing from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace player
