/*
 * Converts between XML property lists and Values. For reading, tinyxml2 parses the bytes and a
 * PlistReader walks the tree; the first fault is kept with its line, ends the walk and is logged
 * by parsePropertyList, which then returns nothing. The functions that read a map or a vector also
 * check the kind of the root and return an empty container on failure, so only the log tells a bad
 * list from an empty one. For writing, a PlistWriter appends elements to a string that starts with
 * the XML header, and finish() closes it.
 */
#include "platform/property_list.h"

#include <tinyxml2.h>

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <type_traits>

#include "base/base64.h"
#include "base/log.h"
#include "base/utf8.h"
#include "platform/file_lookup.h"
#include "platform/services.h"

namespace tide {

namespace {

// ---- UTF-8 ------------------------------------------------------------------------------

// The text with every malformed sequence replaced by U+FFFD; `repaired` tells whether any was.
std::string repairedUtf8(std::string_view text, bool& repaired) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // decodeUtf8 moves `i` past what it read, which is why the loop has no step of its own.
        char32_t c = decodeUtf8(text, i);
        if (c == kNotUtf8) {
            // Set but never cleared, so one flag can gather the result over many texts.
            repaired = true;
            c = kReplacementCharacter;
        }
        appendUtf8(out, c);
    }
    return out;
}

// The four characters XML counts as white space. Unlike std::isspace, this does not depend on the
// locale and leaves out form feed and vertical tab.
bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// ---- numbers and dates ------------------------------------------------------------------

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading '+', which property lists may carry ("+infinity").
std::string_view withoutPlus(std::string_view text) {
    // A '+' before a '-' stays in place, so from_chars refuses "+-5" instead of reading it as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// Reads the text as one number and accepts nothing left over: " 42 " gives 42, while "42px" and "4
// 2" give nothing. A number outside the range of the type gives nothing too.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = withoutPlus(trimmed(text));
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "2024-05-01T12:30:00Z", the one form property lists use.
bool isPlistDate(std::string_view text) {
    // Here 'd' stands for a digit and every other character for itself. Only the shape is checked,
    // not whether the month or hour exists.
    static constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != kPattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return false;
    }
    return true;
}

template <typename Number>
std::string formatNumber(Number value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A bad value as a message shows it: cut short (on a character boundary) so that a huge
// value still makes a readable log line.
std::string shortened(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return std::string(text);
    // text[40] exists, because shorter texts have already returned. The loop steps back over
    // continuation bytes (10xxxxxx): when bytes 39 to 41 form one character, the cut moves from 40
    // to 39 and the character is left out whole.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// ---- reading ----------------------------------------------------------------------------

// Turns a parsed XML tree into Values. The first fault found ends the walk; tinyxml2 limits
// the element depth, which bounds the recursion here too.
class PlistReader {
public:
    std::optional<Value> readDocument(const tinyxml2::XMLDocument& document);
    const std::string& error() const { return error_; }
    bool repairedText() const { return repairedText_; }

private:
    // The read functions return nothing only after fail() has stored a reason, so a caller passes
    // the empty result on without adding a message.
    std::optional<Value> readValue(const tinyxml2::XMLElement& element);
    std::optional<Value> readDict(const tinyxml2::XMLElement& element);
    std::optional<Value> readArray(const tinyxml2::XMLElement& element);
    std::optional<Value> readScalar(const tinyxml2::XMLElement& element, std::string_view name);
    std::optional<std::string> textOf(const tinyxml2::XMLElement& element);
    bool onlySpaceBetween(const tinyxml2::XMLNode& node);
    // Counting the implicit `this`, the format is argument 3 and its values start at 4, which lets
    // the compiler check them against each other.
    std::nullopt_t fail(const tinyxml2::XMLNode& at, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // Holds the first fault and is not reset, so a reader serves one document.
    std::string error_;
    bool repairedText_ = false;
};

// Returns nullopt itself, so that a read function can record a fault and leave in one statement.
std::nullopt_t PlistReader::fail(const tinyxml2::XMLNode& at, const char* format, ...) {
    if (!error_.empty()) return std::nullopt;
    // vsnprintf cuts a longer message at 255 bytes. The line number is added afterwards, so it is
    // kept even then.
    char message[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    error_ = std::string(message) + " (line " + std::to_string(at.GetLineNum()) + ")";
    return std::nullopt;
}

// Text between the elements of a container may only be white space.
bool PlistReader::onlySpaceBetween(const tinyxml2::XMLNode& node) {
    // ToText gives null for elements and comments; they pass here, and the caller decides what to
    // do with them.
    const tinyxml2::XMLText* text = node.ToText();
    if (!text || trimmed(text->Value()).empty()) return true;
    // The callers take their nodes from an element's child list, so Parent() is not null.
    fail(node, "stray text inside <%s>", node.Parent()->Value());
    return false;
}

std::optional<Value> PlistReader::readDocument(const tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::string_view(root->Name()) != "plist") {
        // A document of nothing but comments has no root element; the fault is then placed at the
        // document itself.
        return fail(root ? *root : static_cast<const tinyxml2::XMLNode&>(document), "the root element is not <plist>");
    }
    const tinyxml2::XMLElement* top = nullptr;
    for (const tinyxml2::XMLNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        if (!onlySpaceBetween(*node)) return std::nullopt;
        if (!node->ToElement()) continue;
        // The walk goes on after the first value just to find this case, and the value is read
        // only once it is known to be alone.
        if (top) return fail(*node, "<plist> holds more than one value");
        top = node->ToElement();
    }
    if (!top) return fail(*root, "<plist> holds no value");
    return readValue(*top);
}

// Picks the reader by element name. Containers come back here for each child element, so nesting
// is followed by recursion.
std::optional<Value> PlistReader::readValue(const tinyxml2::XMLElement& element) {
    std::string_view name = element.Name();
    if (name == "dict") return readDict(element);
    if (name == "array") return readArray(element);
    return readScalar(element, name);
}

// Walks the children in two alternating states: `key` is empty while a <key> is expected and
// filled while its value is. Key "a" followed by the integer 1 fills it, then stores a = 1 and
// empties it again. White space and comments change neither state.
std::optional<Value> PlistReader::readDict(const tinyxml2::XMLElement& element) {
    ValueMap map;
    std::optional<std::string> key;
    const tinyxml2::XMLElement* keyElement = nullptr;
    for (const tinyxml2::XMLNode* node = element.FirstChild(); node; node = node->NextSibling()) {
        if (!onlySpaceBetween(*node)) return std::nullopt;
        const tinyxml2::XMLElement* child = node->ToElement();
        if (!child) continue;
        if (!key) {
            if (std::string_view(child->Name()) != "key") return fail(*child, "<%s> where a <key> was expected", child->Name());
            key = textOf(*child);
            if (!key) return std::nullopt;
            // Remembered so that a missing value is reported at the line of its key, not at the
            // place where the gap was noticed.
            keyElement = child;
            continue;
        }
        if (std::string_view(child->Name()) == "key") return fail(*keyElement, "key \"%s\" has no value", key->c_str());
        std::optional<Value> value = readValue(*child);
        if (!value) return std::nullopt;
        // A repeated key replaces the earlier value, so the last one in the list wins.
        map.insert_or_assign(std::move(*key), std::move(*value));
        // An optional that was moved from still counts as filled. Without the reset, the next
        // <key> would be reported as a missing value.
        key.reset();
    }
    // The test inside the loop needs a following <key> to notice a gap; a key that comes last in
    // the dictionary is caught here.
    if (key) return fail(*keyElement, "key \"%s\" has no value", key->c_str());
    return Value(std::move(map));
}

// Keeps the elements in document order. One bad element discards the whole array, so indexes never
// shift because of a fault.
std::optional<Value> PlistReader::readArray(const tinyxml2::XMLElement& element) {
    ValueVector vector;
    for (const tinyxml2::XMLNode* node = element.FirstChild(); node; node = node->NextSibling()) {
        if (!onlySpaceBetween(*node)) return std::nullopt;
        const tinyxml2::XMLElement* child = node->ToElement();
        if (!child) continue;
        std::optional<Value> value = readValue(*child);
        if (!value) return std::nullopt;
        vector.push_back(std::move(*value));
    }
    return Value(std::move(vector));
}

// All the character data of an element (comments may split it), as valid UTF-8.
std::optional<std::string> PlistReader::textOf(const tinyxml2::XMLElement& element) {
    std::string text;
    for (const tinyxml2::XMLNode* node = element.FirstChild(); node; node = node->NextSibling()) {
        // A key or a scalar may hold text and comments, but no child element.
        if (node->ToElement()) return fail(*node, "<%s> inside <%s>", node->Value(), element.Name());
        if (const tinyxml2::XMLText* part = node->ToText()) text += part->Value();
    }
    return repairedUtf8(text, repairedText_);
}

std::optional<Value> PlistReader::readScalar(const tinyxml2::XMLElement& element, std::string_view name) {
    // The two booleans carry their value in the element name, so their content is not read.
    if (name == "true" || name == "false") return Value(name == "true");
    bool known = name == "string" || name == "integer" || name == "real" || name == "data" || name == "date";
    // Tested before the text is read, so that an unknown element with children is reported by its
    // own name and not for what it holds.
    if (!known) return fail(element, "unknown element <%s>", element.Name());
    std::optional<std::string> text = textOf(element);
    if (!text) return std::nullopt;
    // A string keeps its white space as written, while numbers and dates are trimmed before they
    // are checked.
    if (name == "string") return Value(std::move(*text));
    if (name == "integer") {
        // 9223372036854775808, one above the largest value, is refused here and does not wrap to a
        // negative number.
        if (auto value = parseWhole<long long>(*text)) return Value(*value);
        return fail(element, "\"%s\" is not a 64-bit integer", shortened(*text).c_str());
    }
    if (name == "real") {
        // from_chars also reads exponents and the words "inf" and "nan", so these count as real
        // numbers.
        if (auto value = parseWhole<double>(*text)) return Value(*value);
        return fail(element, "\"%s\" is not a real number", shortened(*text).c_str());
    }
    if (name == "data") {
        if (auto bytes = decodeBase64(*text)) return Value::data(std::move(*bytes));
        return fail(element, "<data> is not base64");
    }
    // Only "date" is left once the branches above have returned. The view points into `text`, so
    // the characters are copied into a string for the Value.
    std::string_view date = trimmed(*text);
    if (!isPlistDate(date)) return fail(element, "\"%s\" is not a date", shortened(*text).c_str());
    return Value::date(std::string(date));
}

// ---- writing ----------------------------------------------------------------------------

bool isXmlChar(char32_t c) {
    // The characters XML 1.0 allows. Others, such as 0x1, may not appear even as a numeric
    // reference, so the writer has to replace them.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Escaped character data. A carriage return is written as a reference, because XML readers
// turn a literal one into a line feed.
void appendXmlText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = decodeUtf8(text, i);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            // A bare '>' is legal in XML text except in the sequence "]]>". Escaping each one
            // covers that case without looking back at what came before.
            case '>': out += "&gt;"; break;
            case '\r': out += "&#13;"; break;
            default: appendUtf8(out, isXmlChar(c) ? c : kReplacementCharacter);
        }
    }
}

// Appends one element after another to `out_`. `depth` is the number of tabs before an element:
// the root value stands at 0, and entries go one deeper than their container.
class PlistWriter {
public:
    void writeValue(const Value& value, int depth);
    void writeMap(const ValueMap& map, int depth);
    void writeVector(const ValueVector& vector, int depth);
    // Moves the text out of the writer, so it is called once, after the root has been written.
    std::string finish() { return std::move(out_) + "</plist>\n"; }

private:
    void indent(int depth) { out_.append(static_cast<std::size_t>(depth), '\t'); }
    template <typename Container, typename WriteEntry>
    void writeContainer(const char* name, const Container& entries, int depth, WriteEntry writeEntry);
    void writeElement(const char* name, std::string_view text, int depth);

    std::string out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
};

// Only the text is escaped; the name goes out as it is and must be a plain element name. The tags
// stay on the same line as the text, because a line break inside a string would become part of its
// value.
void PlistWriter::writeElement(const char* name, std::string_view text, int depth) {
    indent(depth);
    out_ += '<';
    out_ += name;
    out_ += '>';
    appendXmlText(out_, text);
    out_ += "</";
    out_ += name;
    out_ += ">\n";
}

void PlistWriter::writeValue(const Value& value, int depth) {
    switch (value.getType()) {
        // A null has no form in a property list, so nothing is written. In an array the later
        // elements then move up: 1, null, 2 reads back as 1, 2.
        case Value::Type::None: break;
        case Value::Type::Boolean:
            indent(depth);
            out_ += value.asBool() ? "<true/>\n" : "<false/>\n";
            break;
        case Value::Type::Integer: writeElement("integer", formatNumber(value.asInt64()), depth); break;
        case Value::Type::Real: writeElement("real", formatNumber(value.asDouble()), depth); break;
        case Value::Type::String: writeElement("string", value.asString(), depth); break;
        // Data may hold any bytes, including ones XML cannot carry, so it is written as base64,
        // which readScalar decodes again.
        case Value::Type::Data: writeElement("data", encodeBase64(value.asString()), depth); break;
        case Value::Type::Date: writeElement("date", value.asString(), depth); break;
        case Value::Type::Vector: writeVector(value.asValueVector(), depth); break;
        case Value::Type::Map: writeMap(value.asValueMap(), depth); break;
    }
}

// <name>, one entry after another a level deeper, </name>; or <name/> with no entries.
template <typename Container, typename WriteEntry>
void PlistWriter::writeContainer(const char* name, const Container& entries, int depth, WriteEntry writeEntry) {
    indent(depth);
    out_ += '<';
    out_ += name;
    // Null entries count here although they are not written: a map of nothing but nulls gets an
    // opening and a closing tag with nothing between, which reads back as an empty dictionary.
    if (entries.empty()) {
        out_ += "/>\n";
        return;
    }
    out_ += ">\n";
    for (const auto& entry : entries) writeEntry(entry);
    indent(depth);
    out_ += "</";
    out_ += name;
    out_ += ">\n";
}

void PlistWriter::writeMap(const ValueMap& map, int depth) {
    writeContainer("dict", map, depth, [&](const ValueMap::value_type& entry) {
        // Tested before the key goes out, because readDict refuses a list in which a key has no
        // value.
        if (entry.second.isNull()) return;
        writeElement("key", entry.first, depth + 1);
        writeValue(entry.second, depth + 1);
    });
}

void PlistWriter::writeVector(const ValueVector& vector, int depth) {
    writeContainer("array", vector, depth, [&](const Value& value) { writeValue(value, depth + 1); });
}

}  // namespace

// Gives the whole list or nothing, never the part read before a fault. `sourceName` serves only to
// name the list in log messages.
std::optional<Value> parsePropertyList(std::string_view bytes, const std::string& sourceName) {
    // `true` makes tinyxml2 turn entities back into characters, undoing what appendXmlText does.
    // PRESERVE_WHITESPACE keeps runs of spaces and line breaks inside strings, which collapsing
    // would change.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        TIDE_LOG_ERROR("property list \"%s\" is not well-formed XML: %s", sourceName.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    PlistReader reader;
    std::optional<Value> root = reader.readDocument(document);
    if (!root) {
        TIDE_LOG_ERROR("property list \"%s\" is malformed: %s", sourceName.c_str(), reader.error().c_str());
        return std::nullopt;
    }
    // Repaired text is not treated as a fault: the list is still returned, with one warning
    // however many texts were changed.
    if (reader.repairedText()) {
        TIDE_LOG_WARN("property list \"%s\" holds text that is not UTF-8; it was replaced by U+FFFD",
                      sourceName.c_str());
    }
    return root;
}

namespace {

// `Container` and `kind` must describe the same type, because the test of the kind is what makes
// the accessor used below fit the root.
template <typename Container>
Container rootOfKind(std::string_view bytes, const std::string& sourceName, Value::Type kind, const char* kindName) {
    std::optional<Value> root = parsePropertyList(bytes, sourceName);
    if (!root) return {};
    if (root->getType() != kind) {
        TIDE_LOG_ERROR("property list \"%s\": the root is not %s", sourceName.c_str(), kindName);
        return {};
    }
    // The two branches return different types, so `if constexpr` is needed to leave out the one
    // that does not match `Container`.
    if constexpr (std::is_same_v<Container, ValueMap>) {
        return std::move(root->asValueMap());
    } else {
        return std::move(root->asValueVector());
    }
}

// Logs the failure here, so that both callers can simply return an empty container.
std::optional<std::string> readListFile(const std::string& file) {
    std::optional<std::string> bytes = files().readFile(file);
    if (!bytes) TIDE_LOG_ERROR("property list \"%s\" not found", file.c_str());
    return bytes;
}

}  // namespace

ValueMap valueMapFromPropertyList(std::string_view bytes, const std::string& sourceName) {
    return rootOfKind<ValueMap>(bytes, sourceName, Value::Type::Map, "a dictionary");
}

ValueVector valueVectorFromPropertyList(std::string_view bytes, const std::string& sourceName) {
    return rootOfKind<ValueVector>(bytes, sourceName, Value::Type::Vector, "an array");
}

ValueMap readValueMapFromFile(const std::string& file) {
    std::optional<std::string> bytes = readListFile(file);
    // A file of zero bytes is not a missing one: it goes on to the parser, which refuses it and
    // logs that instead.
    return bytes ? valueMapFromPropertyList(*bytes, file) : ValueMap();
}

ValueVector readValueVectorFromFile(const std::string& file) {
    std::optional<std::string> bytes = readListFile(file);
    return bytes ? valueVectorFromPropertyList(*bytes, file) : ValueVector();
}

// An empty map still gives a complete document, with one empty dictionary inside.
std::string writePropertyList(const ValueMap& root) {
    PlistWriter writer;
    writer.writeMap(root, 0);
    return writer.finish();
}

std::string writePropertyList(const ValueVector& root) {
    PlistWriter writer;
    writer.writeVector(root, 0);
    return writer.finish();
}

}  // namespace tide
