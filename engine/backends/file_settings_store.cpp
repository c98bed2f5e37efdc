#include "backends/file_settings_store.h"

#include "base/log.h"
#include "platform/file_path.h"
#include "platform/property_list.h"

namespace tide {

FileSettingsStore::FileSettingsStore(FileLookup& files, const std::string& fileName)
    : files_(files), path_(isAbsolutePath(fileName) ? fileName : joinPath(files.writablePath(), fileName)) {
    load();
}

bool FileSettingsStore::flush() { return files_.writeFileAtomically(path_, writePropertyList(values())); }

void FileSettingsStore::load() {
    if (!files_.isFileExist(path_)) return;  // nothing stored yet
    std::optional<std::string> bytes = files_.readFile(path_);
    if (!bytes) return keepAside("cannot be read");
    std::optional<Value> root = parsePropertyList(*bytes, path_);
    if (!root) return keepAside("is not a property list");
    if (root->getType() != Value::Type::Map) return keepAside("does not hold a dictionary");
    replaceValues(std::move(root->asValueMap()));
}

void FileSettingsStore::keepAside(const char* reason) {
    std::string aside = path_ + ".corrupt";
    TIDE_LOG_ERROR("settings file \"%s\" %s; kept as \"%s\", starting with no settings", path_.c_str(), reason,
                   aside.c_str());
    files_.renameFile(path_, aside);
}

}  // namespace tide
