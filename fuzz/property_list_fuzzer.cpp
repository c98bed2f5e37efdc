// The property-list reader on any bytes. Beyond not crashing, whatever it accepts must write
// out as a list that reads back as it was; where the writer had to replace text that XML
// cannot carry, the replaced list must read back as it was.
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "platform/property_list.h"

namespace {

// writePropertyList takes a dictionary or an array; a lone scalar root goes in an array.
std::string written(const tide::Value& root) {
    if (root.getType() == tide::Value::Type::Map) return tide::writePropertyList(root.asValueMap());
    if (root.getType() == tide::Value::Type::Vector) return tide::writePropertyList(root.asValueVector());
    return tide::writePropertyList(tide::ValueVector{root});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::optional<tide::Value> root = tide::parsePropertyList(fuzz::bytesOf(data, size), "input.plist");
    if (!root) return 0;
    const std::string once = written(*root);
    std::optional<tide::Value> reread = tide::parsePropertyList(once, "written.plist");
    fuzz::expect(reread.has_value(), "a written property list reads back");
    const std::string twice = written(*reread);
    if (fuzz::carriesInXml(*root)) {
        fuzz::expect(twice == once, "a property list reads back as it was written");
    } else {
        std::optional<tide::Value> replaced = tide::parsePropertyList(twice, "rewritten.plist");
        fuzz::expect(replaced && written(*replaced) == twice, "a property list with replaced text reads back");
    }
    return 0;
}
