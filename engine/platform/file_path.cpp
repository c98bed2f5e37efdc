/*
 * Joins, splits and normalises '/'-separated paths by string work alone, without asking the file
 * system.
 */
#include "platform/file_path.h"

#include <vector>

namespace tide {

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool isAbsolutePath(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string parentFolder(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // A slash at index 0 is the root itself; cutting there would give an empty string.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::optional<std::string> containedRelativeName(const std::string& name) {
    if (name.empty() || name.back() == '/' || name.find('\0') != std::string::npos) return std::nullopt;
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= name.size()) {
        std::string::size_type end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        // ".." takes back the last part, so "a/../b.png" gives "b.png". With nothing left to take
        // back the name would climb out, so "a/../../x" is refused at its second "..".
        if (part == "..") {
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    // Names such as "." or "a/.." cancel out to the folder itself, which is no file.
    if (parts.empty()) return std::nullopt;
    std::string plain = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) plain += "/" + parts[i];
    return plain;
}

}  // namespace tide
