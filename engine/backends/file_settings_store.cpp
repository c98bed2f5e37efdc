/*
 * Keeps settings in a file: loads it once at construction, then writes the whole map back when a
 * flush has been asked for. flush() only raises a flag, and writeFlushed() lowers it and does the
 * work, so several flushes before one write cost a single write. A file that cannot be used is
 * moved aside, and if that fails a flag blocks all later writes.
 */
#include "backends/file_settings_store.h"

#include <string>

#include "base/log.h"
#include "platform/file_path.h"
#include "platform/property_list.h"

namespace tide {

namespace {

// How many names a damaged file may try before it stays where it is.
constexpr int kAsideNames = 100;

}  // namespace

FileSettingsStore::FileSettingsStore(FileLookup& files, const std::string& fileName)
    : files_(files), path_(isAbsolutePath(fileName) ? fileName : joinPath(files.writablePath(), fileName)) {
    load();
}

bool FileSettingsStore::writeFlushed() {
    // With no flush pending there is nothing to do, which counts as success.
    if (!flushed_) return true;
    flushed_ = false;
    if (damagedFileInPlace_) {
        TIDE_LOG_ERROR("settings not written: \"%s\" is a damaged settings file kept as it is", path_.c_str());
        return false;
    }
    return files_.writeFileAtomically(path_, writePropertyList(values()));
}

void FileSettingsStore::load() {
    // A missing file is the normal first start, not damage, so nothing is logged or moved.
    if (!files_.isFileExist(path_)) return;  // nothing stored yet
    std::optional<std::string> bytes = files_.readFile(path_);
    if (!bytes) return keepAside("cannot be read");
    std::optional<Value> root = parsePropertyList(*bytes, path_);
    if (!root) return keepAside("is not a property list");
    if (root->getType() != Value::Type::Map) return keepAside("does not hold a dictionary");
    replaceValues(std::move(root->asValueMap()));
}

// The first free name of ".corrupt", ".corrupt-2", ...: an earlier damaged file kept aside
// stays as it is.
void FileSettingsStore::keepAside(const char* reason) {
    // Tries ".corrupt", then ".corrupt-2" up to ".corrupt-100". Only a taken name leads on to the
    // next; other failures end the loop at once, since another name would not help.
    for (int n = 1; n <= kAsideNames; ++n) {
        std::string aside = path_ + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        FreeName outcome = files_.moveToFreeName(path_, aside);
        if (outcome == FreeName::Taken) continue;
        if (outcome == FreeName::Claimed) {
            TIDE_LOG_ERROR("settings file \"%s\" %s; kept as \"%s\", starting with no settings", path_.c_str(), reason,
                           aside.c_str());
            return;
        }
        break;
    }
    // Makes writeFlushed refuse from now on, so the empty map never replaces the damaged file.
    damagedFileInPlace_ = true;
    TIDE_LOG_ERROR("settings file \"%s\" %s and cannot be moved aside; kept as it is, starting with no settings, "
                   "which will not be stored",
                   path_.c_str(), reason);
}

}  // namespace tide
