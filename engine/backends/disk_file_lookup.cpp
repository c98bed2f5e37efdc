#include "backends/disk_file_lookup.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "base/log.h"
#include "platform/file_path.h"

namespace tide {

namespace {

const char* lastError() { return std::strerror(errno); }

// What a write's temporary file adds to the name it is for, before six characters of its own.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryTail = 6;
// A write takes milliseconds from making its temporary to renaming it; one untouched for this
// long was left by a write that never finished.
constexpr time_t kStaleSeconds = 10 * 60;

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() <= kTemporaryMark.size() + kTemporaryTail || !name.starts_with(prefix)) return false;
    std::string_view tail = name.substr(name.size() - kTemporaryTail);
    return name.substr(name.size() - kTemporaryTail - kTemporaryMark.size(), kTemporaryMark.size()) == kTemporaryMark &&
           std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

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
    struct stat info;
    if (::fstat(fd, &info) == 0 && static_cast<unsigned long long>(info.st_size) > kLargestReadableFile) {
        TIDE_LOG_WARN("\"%s\" holds %lld bytes, more than any file of the game (%zu MB); not read", path.c_str(),
                      static_cast<long long>(info.st_size), kLargestReadableFile >> 20);
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            // A file may grow while it is read.
            if (bytes.size() + static_cast<std::size_t>(count) > kLargestReadableFile) {
                TIDE_LOG_WARN("\"%s\" holds more than any file of the game (%zu MB); not read", path.c_str(),
                              kLargestReadableFile >> 20);
                ::close(fd);
                return std::nullopt;
            }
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
        for (std::size_t i = 0; i < kTemporaryTail; ++i, bits /= 62) suffix += kLetters[bits % 62];
        temporary = target + std::string(kTemporaryMark) + suffix;
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A rename is only durable once the folder that holds the name is synced too.
void syncFolderOf(const std::string& file) {
    std::string folder = parentFolder(file);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced) TIDE_LOG_WARN("cannot sync folder \"%s\": %s", folder.c_str(), lastError());
    if (fd >= 0) ::close(fd);
}

// `bytes` in a new temporary file beside `target`, synced to the disk; its name, or nothing
// (logged) when it could not be written. Each write has a temporary of its own, so two
// writers never share a half-written file.
std::optional<std::string> writeTemporary(const std::string& target, const std::string& bytes) {
    std::string temporary;
    int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) {
        TIDE_LOG_ERROR("cannot write \"%s\": %s", target.c_str(), lastError());
        return std::nullopt;
    }
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        TIDE_LOG_ERROR("cannot write \"%s\": %s", target.c_str(), lastError());
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

// Renames `from` to `to` unless `to` exists, in one step. Where the file system cannot rename
// without replacing, a hard link (which never replaces) claims the name instead.
FreeName claimName(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return FreeName::Claimed;
    if (errno == EINVAL || errno == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return FreeName::Claimed;
        }
    }
    return errno == EEXIST ? FreeName::Taken : FreeName::Failed;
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
    if (makeFolders(writablePath_)) removeStaleTemporaries(writablePath_);
}

std::string DiskFileLookup::writableFullPath(const std::string& path) const {
    return isAbsolutePath(path) ? path : joinPath(writablePath_, path);
}

bool DiskFileLookup::writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::string target = writableFullPath(path);
    std::optional<std::string> temporary = writeTemporary(target, bytes);
    if (!temporary) return false;
    if (::rename(temporary->c_str(), target.c_str()) != 0) {
        TIDE_LOG_ERROR("cannot write \"%s\": %s", target.c_str(), lastError());
        ::unlink(temporary->c_str());
        return false;
    }
    syncFolderOf(target);
    return true;
}

FreeName DiskFileLookup::writeFileUnderFreeName(const std::string& path, const std::string& bytes) {
    std::string target = writableFullPath(path);
    std::optional<std::string> temporary = writeTemporary(target, bytes);
    if (!temporary) return FreeName::Failed;
    FreeName outcome = claimName(*temporary, target);
    if (outcome == FreeName::Failed) TIDE_LOG_ERROR("cannot write \"%s\": %s", target.c_str(), lastError());
    if (outcome != FreeName::Claimed) ::unlink(temporary->c_str());
    if (outcome == FreeName::Claimed) syncFolderOf(target);
    return outcome;
}

FreeName DiskFileLookup::moveToFreeName(const std::string& from, const std::string& to) {
    std::string source = writableFullPath(from);
    std::string target = writableFullPath(to);
    FreeName outcome = claimName(source, target);
    if (outcome == FreeName::Failed) {
        TIDE_LOG_WARN("cannot rename \"%s\" to \"%s\": %s", source.c_str(), target.c_str(), lastError());
    }
    if (outcome == FreeName::Claimed) syncFolderOf(target);
    return outcome;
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

int removeStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return 0;
    int removed = 0;
    time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        std::string name = entry->d_name;
        if (!isTemporaryName(name, prefix)) continue;
        std::string path = joinPath(folder, name);
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || now - info.st_mtime < kStaleSeconds) continue;
        if (::unlink(path.c_str()) == 0) {
            TIDE_LOG_INFO("removed \"%s\", left by a write that did not finish", path.c_str());
            ++removed;
        }
    }
    ::closedir(entries);
    return removed;
}

std::string userDataFolder(const std::string& appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && isAbsolutePath(dataHome)) return joinPath(dataHome, appName) + "/";
    return joinPath(homeFolder(), ".local/share/" + appName) + "/";
}

}  // namespace tide
