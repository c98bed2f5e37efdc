/*
 * Keeps one layout dictionary in memory and answers position and count queries by looking names up
 * in it. Initialize fills the dictionary and has to run before the queries, which otherwise find
 * no entry, log that and return zeros. Each query goes through entry, which insists on a
 * dictionary under the name; positions are then read as floats and mapped to the screen by
 * designPoint.
 */
#include "HairSalonViewConfig.h"

#include <optional>

#include "ScreenMetrics.h"
#include "base/log.h"
#include "base/value.h"
#include "platform/file_lookup.h"
#include "platform/property_list.h"
#include "platform/services.h"

namespace {

const char* const kLayoutFile = "HairSalonConfig.plist";
const char* const kFrontHair = "FrontHair";
const char* const kBackHair = "BackHair";

// A function-local static is built on the first call, so use from another file's static
// initialiser does not depend on link order.
tide::ValueMap& layout() {
    static tide::ValueMap root;
    return root;
}

// The dictionary under `name` at the top of the file; logged when there is none.
const tide::ValueMap* entry(const std::string& name, const char* kind) {
    const tide::Value& value = tide::valueForKey(layout(), name);
    if (value.getType() != tide::Value::Type::Map) {
        tide::logMessage(tide::LogLevel::Error, "game", "%s: no %s \"%s\"", kLayoutFile, kind, name.c_str());
        return nullptr;
    }
    // Points into the shared dictionary, so it must not be kept across Initialize, which replaces
    // or clears the contents.
    return &value.asValueMap();
}

float coordinate(const tide::ValueMap& map, const std::string& key) { return tide::valueForKey(map, key).asFloat(); }

// The x and y lists of a numbered set.
struct ItemLists {
    const tide::ValueMap& x;
    const tide::ValueMap& y;
};

std::optional<ItemLists> itemLists(const char* set) {
    const tide::ValueMap* section = entry(set, "set");
    if (!section) return std::nullopt;
    return ItemLists{tide::valueForKey(*section, "PosX").asValueMap(),
                     tide::valueForKey(*section, "PosY").asValueMap()};
}

int itemCount(const char* set) {
    std::optional<ItemLists> lists = itemLists(set);
    return lists ? static_cast<int>(lists->x.size()) : 0;
}

tide::Vec2 itemPosition(const char* set, int i) {
    std::optional<ItemLists> lists = itemLists(set);
    if (!lists) return {};
    // The number is not checked against itemCount: i = 7 simply looks up "7" in both lists.
    std::string key = std::to_string(i);
    return designPoint(coordinate(lists->x, key), coordinate(lists->y, key));
}

}  // namespace

void HairSalonViewConfig::Initialize() {
    std::string path = tide::files().fullPathForFilename(kLayoutFile);
    if (path.empty()) {
        tide::logMessage(tide::LogLevel::Error, "game", "%s not found: the hair salon has no layout", kLayoutFile);
        // After a failed reload the old layout is dropped too, so later queries log a missing
        // entry instead of using stale positions.
        layout().clear();
        return;
    }
    layout() = tide::readValueMapFromFile(path);
}

tide::Vec2 HairSalonViewConfig::PositionOfObject(const std::string& name) {
    const tide::ValueMap* object = entry(name, "object");
    if (!object) return {};
    return designPoint(coordinate(*object, "PosX"), coordinate(*object, "PosY"));
}

int HairSalonViewConfig::totalFrontHair() { return itemCount(kFrontHair); }

int HairSalonViewConfig::totalBackHair() { return itemCount(kBackHair); }

tide::Vec2 HairSalonViewConfig::PositionOfFrontHair(int i) { return itemPosition(kFrontHair, i); }

tide::Vec2 HairSalonViewConfig::PositionOfBackHair(int i) { return itemPosition(kBackHair, i); }
