// The settings store opening whatever bytes its file holds, as after a damaged write or a
// meddling hand. A file it cannot use must be kept aside rather than lost, every stored value
// must read as any type, and what it holds must survive a flush and a fresh start (as far as
// XML can carry its text).
#include <string>

#include "backends/file_settings_store.h"
#include "fuzz_support.h"
#include "platform/memory_file_lookup.h"
#include "platform/property_list.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    tide::MemoryFileLookup files;
    const std::string path = files.writablePath() + "settings.plist";
    files.addFile(path, std::string(fuzz::bytesOf(data, size)));

    tide::FileSettingsStore store(files);
    fuzz::expect(files.isFileExist(path) != files.isFileExist(path + ".corrupt"),
                 "the settings file stays in place when it is read, and is kept aside when it is not");
    for (const auto& entry : store.values()) {
        store.getBool(entry.first);
        store.getInt(entry.first);
        store.getFloat(entry.first);
        store.getString(entry.first);
    }

    store.flush();
    fuzz::expect(store.writeFlushed(), "the store writes into memory");
    tide::FileSettingsStore reopened(files);
    if (fuzz::carriesInXml(tide::Value(store.values()))) {
        fuzz::expect(tide::writePropertyList(reopened.values()) == tide::writePropertyList(store.values()),
                     "a flushed store opens again with what it held");
    }
    return 0;
}
