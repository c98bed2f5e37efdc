// The settings store kept as a property-list file in the writable folder.
//
// The file is read once, when the store opens, into the typed map of MemorySettingsStore;
// each write (writeFlushed, after a flush) writes the whole map through
// FileLookup::writeFileAtomically, so a process killed at any moment leaves the old file or the
// new one. A file that cannot be read or is not a property-list dictionary is logged and kept
// aside for a look later, as "<name>.corrupt" or, when that name is taken, "<name>.corrupt-2",
// "-3" and so on; the store starts empty. A damaged file that cannot be moved aside is kept
// in place and never overwritten: the store then writes nothing, and says so at each write.
#pragma once

#include "platform/file_lookup.h"
#include "platform/memory_settings_store.h"

namespace tide {

class FileSettingsStore : public MemorySettingsStore {
public:
    // A relative `fileName` is taken inside the writable folder of `files`.
    explicit FileSettingsStore(FileLookup& files, const std::string& fileName = "settings.plist");

    void flush() override { flushed_ = true; }
    bool writeFlushed() override;

    const std::string& path() const { return path_; }

private:
    void load();
    void keepAside(const char* reason);

    FileLookup& files_;
    std::string path_;
    bool flushed_ = false;
    bool damagedFileInPlace_ = false;
};

}  // namespace tide
