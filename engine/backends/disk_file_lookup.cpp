#include "backends/disk_file_lookup.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/log.h"
#include "platform/file_path.h"

namespace tide {

namespace {

const char* lastError() { return std::strerror(errno); }

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates the folder and any missing parents, private to the user like any app data.
bool makeFolders(const std::string& folder) {
    if (folder.empty() || isFolder(folder)) return true;
    std::string parent = parentFolder(folder);
    if (parent != folder && !makeFolders(parent)) return false;
    if (::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && isFolder(folder))) return true;
    TIDE_LOG_ERROR("cannot create folder \"%s\": %s", folder.c_str(), lastError());
    return false;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        TIDE_LOG_WARN("cannot open \"%s\": %s", path.c_str(), lastError());
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            TIDE_LOG_WARN("cannot read \"%s\": %s", path.c_str(), lastError());
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Creates a temporary file of its own beside `target` ("<target>.tmp-XXXXXX") and returns its
// descriptor, or -1. The file is made with the mode 0666 leaves under the umask, so what is
// saved there is as readable as any file the user makes (mkstemp's files are owner-only).
int createTemporaryBeside(const std::string& target, std::string& temporary) {
    static std::atomic<uint64_t> counter{0};
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint64_t bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        (static_cast<uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ull);
        std::string suffix;
        for (int i = 0; i < 6; ++i, bits /= 62) suffix += kLetters[bits % 62];
        temporary = target + ".tmp-" + suffix;
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A rename is only durable once the folder that holds the name is synced too.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::string withTrailingSlash(const std::string& path) {
    return path.empty() || path.back() == '/' ? path : path + "/";
}

// Folders are kept absolute, so that a full path handed out stays valid as a name of its own
// (the texture cache reads files by the full path it was given).
std::string absoluteFolder(const std::string& folder) {
    if (folder.empty() || isAbsolutePath(folder)) return folder;
    char buffer[4096];
    if (!::getcwd(buffer, sizeof buffer)) return folder;
    return joinPath(buffer, folder);
}

std::vector<std::string> absoluteFolders(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = absoluteFolder(folder);
    return folders;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

DiskFileLookup::DiskFileLookup(const std::string& writablePath, std::vector<std::string> searchPaths)
    : searchPaths_(absoluteFolders(std::move(searchPaths))) {
    setWritablePath(writablePath);
}

void DiskFileLookup::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = absoluteFolders(paths);
}

std::string DiskFileLookup::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolutePath(name)) return isRegularFile(name) ? name : std::string();
    std::optional<std::string> relative = containedRelativeName(name);
    if (!relative) {
        TIDE_LOG_WARN("file name \"%s\" leaves its folder; not looked up", name.c_str());
        return {};
    }
    for (const std::string& folder : searchPaths_) {
        std::string candidate = joinPath(folder, *relative);
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool DiskFileLookup::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> DiskFileLookup::readFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readWholeFile(path);
}

void DiskFileLookup::setWritablePath(const std::string& path) {
    writablePath_ = withTrailingSlash(absoluteFolder(path));
    makeFolders(writablePath_);
}

std::string DiskFileLookup::writableFullPath(const std::string& path) const {
    return isAbsolutePath(path) ? path : joinPath(writablePath_, path);
}

bool DiskFileLookup::writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::string target = writableFullPath(path);
    std::string folder = parentFolder(target);
    // A name of its own for each write, so two writers never share a half-written file.
    std::string temporary;
    int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) {
        TIDE_LOG_ERROR("cannot write \"%s\": %s", target.c_str(), lastError());
        return false;
    }
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        TIDE_LOG_ERROR("cannot write \"%s\": %s", target.c_str(), lastError());
        ::unlink(temporary.c_str());
        return false;
    }
    if (!syncFolder(folder)) TIDE_LOG_WARN("cannot sync folder \"%s\": %s", folder.c_str(), lastError());
    return true;
}

bool DiskFileLookup::renameFile(const std::string& from, const std::string& to) {
    std::string source = writableFullPath(from);
    std::string target = writableFullPath(to);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        TIDE_LOG_WARN("cannot rename \"%s\" to \"%s\": %s", source.c_str(), target.c_str(), lastError());
        return false;
    }
    syncFolder(parentFolder(target));
    return true;
}

std::string programFolder() {
    char buffer[4096];
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "";
    return parentFolder(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string programAssetFolder() {
    std::string folder = programFolder();
    return folder.empty() ? "assets/" : joinPath(folder, "assets/");
}

std::string userDataFolder(const std::string& appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && isAbsolutePath(dataHome)) return joinPath(dataHome, appName) + "/";
    return joinPath(homeFolder(), ".local/share/" + appName) + "/";
}

}  // namespace tide
