// The hair salon's layout reader on any bytes, read as start-up reads it: the file found
// through the file lookup and parsed once, then asked for every part the hair salon places
// and every strand root it counts, one past each end included.
#include "HairSalonViewConfig.h"
#include "fuzz_support.h"
#include "platform/memory_file_lookup.h"
#include "platform/services.h"

namespace {

tide::MemoryFileLookup files;

const char* const kParts[] = {"Character_EyeWhitePart", "Character_EyeLance1", "Character_EyeLance2",
                              "Character_Body",         "Character_EyeBrow",   "Character_Lips",
                              "Character_EyeLash",      "Character_EyeAnimation"};

void askEveryStrand(int count, tide::Vec2 (*position)(int)) {
    fuzz::expect(count >= 0, "a strand count is never negative");
    for (int i = -1; i <= count; ++i) position(i);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    tide::installServices({.files = &files});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    files.addFile("/HairSalonConfig.plist", std::string(fuzz::bytesOf(data, size)));
    HairSalonViewConfig::Initialize();
    for (const char* part : kParts) HairSalonViewConfig::PositionOfObject(part);
    askEveryStrand(HairSalonViewConfig::totalFrontHair(), HairSalonViewConfig::PositionOfFrontHair);
    askEveryStrand(HairSalonViewConfig::totalBackHair(), HairSalonViewConfig::PositionOfBackHair);
    return 0;
}
