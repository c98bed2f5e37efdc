// The settings store kept as a property-list file in the writable folder.
//
// The file is read once, when the store opens, into the typed map of MemorySettingsStore;
// every flush writes the whole map through FileLookup::writeFileAtomically, so a process
// killed at any moment leaves the old file or the new one. A file that cannot be read or is
// not a property-list dictionary is logged, kept aside as "<name>.corrupt" for a look later,
// and the store starts empty.
#pragma once

#include "platform/file_lookup.h"
#include "platform/memory_settings_store.h"

namespace tide {

class FileSettingsStore : public MemorySettingsStore {
public:
    // A relative `fileName` is taken inside the writable folder of `files`.
    explicit FileSettingsStore(FileLookup& files, const std::string& fileName = "settings.plist");

    bool flush() override;

    const std::string& path() const { return path_; }

private:
    void load();
    void keepAside(const char* reason);

    FileLookup& files_;
    std::string path_;
};

}  // namespace tide
