/*
 * Checks that property lists survive being written and read back, that hand-made and tool-made XML
 * reads as intended, and that bad input is refused with a useful log line. Text goes through
 * parsePropertyList, which reports failure as an absent result, or through the map and vector
 * readers, which give an empty container instead. Because an empty container can also be a valid
 * answer, the tests pair it with a LogCapture that must be created before the call it watches. The
 * last test reaches the same readers by file name, through a file service installed for its
 * duration.
 */
#include "platform/property_list.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log_capture.h"
#include "platform/memory_file_lookup.h"
#include "platform/services.h"

namespace tide {
namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Gives a 256-byte string holding each byte value once, the zero byte included, so binary data
// cannot pass by being treated as text. The counter is an int because an 8-bit one could not reach
// 256 to end the loop.
std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// The values are picked for what XML tends to lose. A parser turns a literal "\r\n" or "\r" into
// "\n", so carriage returns survive only if written as character references. 0.1 and 0.9f need
// enough digits to read back as the same double, and the smallest integer has a magnitude one
// above the largest positive one.
ValueMap everyKindOfValue() {
    // "412.50" is text, and its last zero would be lost if it passed through a number. The map is
    // used twice below, as a list item and directly under a key.
    ValueMap nested{{"PosX", Value("412.50")}, {"empty dict", Value(ValueMap{})}};
    return ValueMap{
        {"text", Value("a < b && c > d \"quoted\" 'single'")},
        {"lines", Value("one\ntwo\r\nthree\rfour\tend")},
        {"unicode", Value("Meerjungfrau \xC3\xA9\xE2\x9C\xA8 \xF0\x9F\x90\x9A")},
        {"padded", Value("  spaces kept  ")},
        {"empty", Value("")},
        {"zero", Value(0)},
        {"negative", Value(-42)},
        {"largest", Value(std::numeric_limits<long long>::max())},
        {"smallest", Value(std::numeric_limits<long long>::min())},
        {"real", Value(412.5)},
        {"tenth", Value(0.1)},
        {"float", Value(0.9f)},
        {"huge real", Value(-1.5e300)},
        {"infinite", Value(std::numeric_limits<double>::infinity())},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"bytes", Value::data(allBytes())},
        {"no bytes", Value::data("")},
        {"when", Value::date("2024-05-01T12:30:00Z")},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(nested)})},
        {"nested", Value(nested)},
        {"key with <&> in it", Value(7)},
    };
}

TEST(PropertyList, EveryKindOfValueSurvivesWritingAndReading) {
    LogCapture log;
    ValueMap original = everyKindOfValue();
    std::string text = writePropertyList(original);
    // Compares the whole tree at once; the written XML is printed on failure because the two maps
    // alone would not show which side went wrong.
    EXPECT_EQ(valueMapFromPropertyList(text, "round trip"), original) << text;

    ValueVector list{Value(original), Value("x"), Value(3.25)};
    // The root may be an array as well, here with the full dictionary as its first item.
    EXPECT_EQ(valueVectorFromPropertyList(writePropertyList(list), "list"), list);
    // A failed read also gives an empty map, so this line proves little alone. The log checks that
    // follow tell a real empty dictionary from a refused one.
    EXPECT_EQ(valueMapFromPropertyList(writePropertyList(ValueMap{}), "empty"), ValueMap{});
    EXPECT_FALSE(log.any(LogLevel::Warning)) << log.all();
    EXPECT_FALSE(log.any(LogLevel::Error)) << log.all();
}

TEST(PropertyList, ReadsListsAsToolsWriteThem) {
    // Indented base64 split over lines, comments, CDATA, a DOCTYPE, "+infinity", the
    // layout files' numbers kept as text under decimal keys.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<!-- made by hand -->\n<dict>\n"
        "\t<key>FrontHair</key>\n\t<dict>\n\t\t<key>PosX</key>\n\t\t<dict>\n"
        "\t\t\t<key>0</key><string>412.50</string>\n\t\t\t<key>007</key><string>3</string>\n"
        "\t\t</dict>\n\t</dict>\n"
        "\t<key>textureImageData</key>\n\t<data>\n\t\tSGVs\n\t\tbG8=\n\t</data>\n"
        "\t<key>unpadded</key><data>SGk</data>\n"
        "\t<key>cdata</key><string><![CDATA[<raw> & text]]></string>\n"
        "\t<key>split</key><string>be<!-- a note -->fore</string>\n"
        "\t<key>far</key><real>+infinity</real>\n"
        "\t<key>spaced</key><integer> 12 </integer>\n"
        "\t<key>positive</key><integer>+5</integer>\n"
        "\t<key>exponent</key><real>1e-3</real>\n"
        "\t<key>twice</key><integer>1</integer>\n"
        "\t<key>twice</key><integer>2</integer>\n"
        "\t<key>empty</key><string/>\n"
        "</dict>\n</plist>\n";
    LogCapture log;
    ValueMap map = valueMapFromPropertyList(text, "by hand");
    // A refused list reads as an empty map, so the test stops here with the log rather than
    // failing on each lookup below.
    ASSERT_FALSE(map.empty()) << log.all();
    const ValueMap& posX = valueForKey(valueForKey(map, "FrontHair").asValueMap(), "PosX").asValueMap();
    // The file holds this number as a <string>; asFloat converts it when asked.
    EXPECT_FLOAT_EQ(valueForKey(posX, "0").asFloat(), 412.5f);
    EXPECT_TRUE(valueForKey(posX, "7").isNull());  // keys are text: "007" is not item 7
    // Line breaks and tabs inside <data> are dropped, so "SGVs" and "bG8=" join into one base64
    // run that decodes to five bytes.
    EXPECT_EQ(valueForKey(map, "textureImageData"), Value::data("Hello"));
    // Three base64 digits carry 18 bits: two whole bytes and two spare bits. The missing "=" is
    // therefore no obstacle to decoding.
    EXPECT_EQ(valueForKey(map, "unpadded"), Value::data("Hi"));
    EXPECT_EQ(valueForKey(map, "cdata").asString(), "<raw> & text");
    // The comment cuts the text into two pieces, "be" and "fore", which the reader has to join.
    EXPECT_EQ(valueForKey(map, "split").asString(), "before");
    EXPECT_EQ(valueForKey(map, "far").asDouble(), std::numeric_limits<double>::infinity());
    // Spaces around a number are ignored, while other trailing characters make it an error, as the
    // "integer junk" case further down shows.
    EXPECT_EQ(valueForKey(map, "spaced"), Value(12));
    EXPECT_EQ(valueForKey(map, "positive"), Value(5));
    EXPECT_DOUBLE_EQ(valueForKey(map, "exponent").asDouble(), 0.001);
    EXPECT_EQ(valueForKey(map, "twice"), Value(2));  // the later one wins
    EXPECT_EQ(valueForKey(map, "empty"), Value(""));
    EXPECT_FALSE(log.any(LogLevel::Error)) << log.all();
}

// Opening and closing tags are collected apart and then joined, so a depth of 2 gives two opening
// tags followed by two closing ones. The result is balanced at any depth, and 0 gives an empty
// string.
std::string nestedArrays(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<array>";
        close += "</array>";
    }
    return open + close;
}

// Each row is fed to all three readers under one source name. The row states which words the error
// must contain, so a list refused for the wrong reason fails too.
TEST(PropertyList, MalformedListsAreLoggedAndReadEmpty) {
    struct Case {
        const char* what;
        // A std::string rather than a C string, since the "binary" row contains a zero byte. Its
        // length of 11 is passed explicitly; without it the text would end after the eight
        // characters of "bplist00".
        std::string bytes;
        const char* logged;  // part of the error line besides the source name
    };
    // Several rows sit just past a limit. Twenty nines exceed the 64-bit maximum of
    // 9223372036854775807, and 1e999 exceeds the largest double, though a spelled-out infinity is
    // accepted elsewhere. "SGVsb" leaves a fifth digit with 6 bits, too few for a byte. The deeply
    // nested arrays are balanced markup, yet are expected to be refused with the wording used for
    // broken XML.
    const Case cases[] = {
        {"no bytes", "", "not well-formed"},
        {"not XML", "this is not a property list", "not well-formed"},
        {"binary", std::string("bplist00\0\x01\xff", 11), "not well-formed"},
        {"cut short", plist("<dict><key>a</key><string>b</str"), "not well-formed"},
        {"unclosed", "<plist><dict><key>a</key><integer>1</integer>", "not well-formed"},
        {"another root", "<dict><key>a</key><integer>1</integer></dict>", "root element is not <plist>"},
        {"empty plist", plist(""), "holds no value"},
        {"two values", plist("<dict/><array/>"), "more than one value"},
        {"key without value", plist("<dict><key>a</key></dict>"), "key \"a\" has no value"},
        {"key after key", plist("<dict><key>a</key><key>b</key><true/></dict>"), "key \"a\" has no value"},
        {"value without key", plist("<dict><string>b</string></dict>"), "where a <key> was expected"},
        {"unknown element", plist("<dict><key>a</key><number>1</number></dict>"), "unknown element <number>"},
        {"stray text", plist("<dict>loose<key>a</key><true/></dict>"), "stray text"},
        {"element in string", plist("<array><string>a<b/>c</string></array>"), "<b> inside <string>"},
        {"huge integer", plist("<array><integer>99999999999999999999</integer></array>"), "not a 64-bit integer"},
        {"integer junk", plist("<array><integer>12abc</integer></array>"), "not a 64-bit integer"},
        {"empty integer", plist("<array><integer/></array>"), "not a 64-bit integer"},
        {"huge real", plist("<array><real>1e999</real></array>"), "not a real number"},
        {"real junk", plist("<array><real>1,5</real></array>"), "not a real number"},
        {"bad base64", plist("<array><data>SGVs*bG8=</data></array>"), "not base64"},
        {"base64 after padding", plist("<array><data>SGk=SGk=</data></array>"), "not base64"},
        {"lone base64 digit", plist("<array><data>SGVsb</data></array>"), "not base64"},
        {"bad date", plist("<array><date>yesterday</date></array>"), "not a date"},
        {"deep nesting", plist(nestedArrays(5000)), "not well-formed"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps an error logged for an earlier row from satisfying
        // this one.
        LogCapture log;
        // The optional result separates "could not be read" from "read, and empty", which the two
        // container readers below cannot do.
        EXPECT_FALSE(parsePropertyList(c.bytes, "broken.plist").has_value()) << c.what;
        EXPECT_TRUE(log.has(LogLevel::Error, {"broken.plist", c.logged})) << c.what << "\n" << log.all();
        EXPECT_TRUE(valueMapFromPropertyList(c.bytes, "broken.plist").empty()) << c.what;
        EXPECT_TRUE(valueVectorFromPropertyList(c.bytes, "broken.plist").empty()) << c.what;
    }
}

TEST(PropertyList, ErrorsNameTheLineOfTheFault) {
    LogCapture log;
    parsePropertyList(plist("<dict>\n<key>a</key>\n<integer>x</integer>\n</dict>"), "lines.plist");
    EXPECT_TRUE(log.has(LogLevel::Error, {"lines.plist", "(line 5)"})) << log.all();
}

// The same well-formed array is an error for the map reader and a normal result for the vector
// reader. Distinct source names keep the two expected errors apart in the one shared log.
TEST(PropertyList, TheRootMustBeOfTheKindAskedFor) {
    LogCapture log;
    std::string array = plist("<array><integer>1</integer></array>");
    EXPECT_TRUE(valueMapFromPropertyList(array, "list.plist").empty());
    EXPECT_TRUE(log.has(LogLevel::Error, {"list.plist", "not a dictionary"})) << log.all();
    EXPECT_EQ(valueVectorFromPropertyList(array, "list.plist"), ValueVector{Value(1)});
    EXPECT_TRUE(valueVectorFromPropertyList(plist("<dict/>"), "map.plist").empty());
    EXPECT_TRUE(log.has(LogLevel::Error, {"map.plist", "not an array"})) << log.all();
    // parsePropertyList asks for no particular root, so a lone string is a complete list to it.
    EXPECT_EQ(parsePropertyList(plist("<string>alone</string>"), "scalar"), Value("alone"));
}

TEST(PropertyList, TextThatIsNotUtf8IsRepairedAndLogged) {
    LogCapture log;
    // A stray continuation byte, a lead byte without its tail, an overlong '/', a surrogate.
    std::string text = plist("<dict><key>k\xFF</key><string>a\x80" "b\xC3 c\xC0\xAF d\xED\xA0\x80</string></dict>");
    // The bad text is still read in full. In the literal above, "a\x80" is closed before "b"
    // because b is a hex digit and would otherwise be taken into the escape.
    ValueMap map = valueMapFromPropertyList(text, "latin1.plist");
    const std::string replacement = "\xEF\xBF\xBD";
    // Each offending byte gets its own replacement: one for 80, one for C3 with the space after it
    // kept, two for C0 AF and three for ED A0 80. Keys are repaired the same way, so the lookup
    // has to use the repaired key.
    EXPECT_EQ(valueForKey(map, "k" + replacement).asString(),
              "a" + replacement + "b" + replacement + " c" + replacement + replacement + " d" + replacement +
                  replacement + replacement);
    // A repair counts as a warning, not an error, since the caller still receives its data.
    EXPECT_TRUE(log.has(LogLevel::Warning, {"latin1.plist", "not UTF-8"})) << log.all();
}

TEST(PropertyList, WritingAlwaysGivesAWellFormedList) {
    // Bytes XML cannot carry become U+FFFD rather than a file no reader accepts; a null
    // value has no form and is left out.
    ValueMap map{{"control", Value(std::string("a\x01" "b\0c", 5))},
                 {"broken", Value("x\xFFy")},
                 {"nothing", Value()},
                 {"list", Value(ValueVector{Value(1), Value(), Value(2)})}};
    LogCapture log;
    ValueMap back = valueMapFromPropertyList(writePropertyList(map), "written");
    const std::string replacement = "\xEF\xBF\xBD";
    // The five bytes are a, 01, b, 00, c. The zero byte does not end the string; it is replaced
    // like the other control byte.
    EXPECT_EQ(valueForKey(back, "control").asString(), "a" + replacement + "b" + replacement + "c");
    EXPECT_EQ(valueForKey(back, "broken").asString(), "x" + replacement + "y");
    // The key goes along with its null value, because a <key> with nothing after it would be
    // refused on reading.
    EXPECT_EQ(back.count("nothing"), 0u);
    // Leaving out the null closes the gap, so the 2 moves from index 2 to index 1. Positions in a
    // list holding nulls are not preserved.
    EXPECT_EQ(valueForKey(back, "list"), Value(ValueVector{Value(1), Value(2)}));
    // Only errors are ruled out here; a warning about the replaced bytes would not fail the test.
    EXPECT_FALSE(log.any(LogLevel::Error)) << log.all();
}

TEST(PropertyList, FilesAreFoundThroughTheFileService) {
    MemoryFileLookup files;
    // The files are stored under full paths and asked for by bare name below, so this search path
    // is what connects the two.
    files.setSearchPaths({"/assets/"});
    files.addFile("/assets/HairSalonConfig.plist", plist("<dict><key>Character_Body</key><dict>"
                                                         "<key>PosX</key><string>384</string></dict></dict>"));
    files.addFile("/assets/list.plist", plist("<array><true/></array>"));
    installServices({.files = &files});
    LogCapture log;

    ValueMap config = readValueMapFromFile("HairSalonConfig.plist");
    EXPECT_FLOAT_EQ(valueForKey(valueForKey(config, "Character_Body").asValueMap(), "PosX").asFloat(), 384.0f);
    EXPECT_EQ(readValueVectorFromFile("list.plist"), ValueVector{Value(true)});
    // A file that cannot be found gives the same empty map as a malformed one; the log line with
    // its name tells the cases apart.
    EXPECT_TRUE(readValueMapFromFile("SpaConfig.plist").empty());
    EXPECT_TRUE(log.has(LogLevel::Error, {"SpaConfig.plist", "not found"})) << log.all();
    // The services were given the address of the local `files`, so the reset has to come before it
    // goes out of scope.
    resetServices();
}

}  // namespace
}  // namespace tide
