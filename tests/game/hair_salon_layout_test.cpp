/*
 * Writes small layout files and checks what HairSalonViewConfig reads back from them: counts,
 * positions and logged failures. Each test builds a value map, and useLayout stores it as
 * HairSalonConfig.plist and loads it with Initialize before anything is asked for. The loaded
 * layout is shared state that stays until the next Initialize, so a test that needs another layout
 * has to load it again. Where messages are counted, the log capture starts after useLayout, so
 * messages from that load are not included.
 */
#include <gtest/gtest.h>

#include <string>

#include "HairSalonViewConfig.h"
#include "kit_fixture.h"
#include "platform/property_list.h"

namespace kit_test {
namespace {

using tide::Value;
using tide::ValueMap;
using tide::Vec2;

// A numbered set's x list of `xs` items and y list of `ys` items, item i at (i + 0.5, 2i).
ValueMap numberedSet(int xs, int ys) {
    // The lists may differ in length, to leave some items without a y. The values are text, as in
    // the file: item 3 gets "3.50" and "6".
    ValueMap x, y;
    for (int i = 0; i < xs; ++i) x[std::to_string(i)] = std::to_string(i) + ".50";
    for (int i = 0; i < ys; ++i) y[std::to_string(i)] = std::to_string(2 * i);
    return {{"PosX", x}, {"PosY", y}};
}

ValueMap object(const char* x, const char* y) { return {{"PosX", x}, {"PosY", y}}; }

// The base class sets the screen, so the same helper serves both the plain and the stretched one.
template <class Screen>
class LayoutTest : public Screen {
protected:
    void useLayout(const ValueMap& root) {
        // The base depends on the template parameter, so its member is found only through this->.
        this->files.addFile("/HairSalonConfig.plist", tide::writePropertyList(root));
        HairSalonViewConfig::Initialize();
    }
};

using HairSalonLayout = LayoutTest<KitTest>;
using StretchedHairSalonLayout = LayoutTest<StretchedScreen>;

TEST_F(HairSalonLayout, CountsFollowTheXListAndAMissingYReadsAsZero) {
    useLayout({{"FrontHair", numberedSet(242, 241)}, {"BackHair", numberedSet(300, 300)}});
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 242);
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 300);
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(240), (Vec2{240.5f, 480.0f}));
    // Item 241 has an x but no y, since the y list ends at 240. It still counts and sits at y 0.
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(241), (Vec2{241.5f, 0.0f}));
    EXPECT_EQ(HairSalonViewConfig::PositionOfBackHair(299), (Vec2{299.5f, 598.0f}));
}

TEST_F(HairSalonLayout, DecimalTextIsReadExactlyAndItemsAreFoundByTheirDecimalKey) {
    // The key "007" adds to the count, which goes by the entries in the x list, but a lookup of
    // item 7 asks for "7" and finds only a y. The decimals used are exact in binary, so the
    // positions can be compared with ==.
    ValueMap back{{"PosX", ValueMap{{"007", "55"}, {"0", "412.50"}}}, {"PosY", ValueMap{{"7", "66"}, {"0", "9"}}}};
    useLayout({{"BackHair", back}, {"Character_Lips", object("384.25", "412.50")}});
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Lips"), (Vec2{384.25f, 412.5f}));
    EXPECT_EQ(HairSalonViewConfig::PositionOfBackHair(0), (Vec2{412.5f, 9.0f}));
    EXPECT_EQ(HairSalonViewConfig::PositionOfBackHair(7), (Vec2{0.0f, 66.0f})) << "\"007\" is not item 7";
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 2);
}

TEST_F(StretchedHairSalonLayout, PositionsComeBackOnTheScreen) {
    useLayout({{"FrontHair", numberedSet(3, 3)}, {"Character_Body", object("100", "200")}});
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), (Vec2{100.0f * kPX, 200.0f * kPY}));
    // Item 2 is (2.5, 4) in the file; x and y are each scaled by their own factor.
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(2), (Vec2{2.5f * kPX, 4.0f * kPY}));
}

TEST_F(HairSalonLayout, MissingObjectsAndSetsAreLoggedAndGiveZeros) {
    useLayout({{"Character_Body", object("100", "200")}, {"FrontHair", Value("not a set")}});
    tide::testing::LogCapture log;
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_EyeLash"), (Vec2{}));
    EXPECT_EQ(log.count("\"Character_EyeLash\""), 1u);
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 0);
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(0), (Vec2{}));
    // One message from the count and one from the position: each lookup logs again. A set of the
    // wrong type is treated like a missing one.
    EXPECT_EQ(log.count("\"FrontHair\""), 2u);
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 0);
    EXPECT_EQ(log.count("\"BackHair\""), 1u);
}

TEST_F(HairSalonLayout, AMissingOrBrokenFileIsLoggedAndLeavesNoLayout) {
    // A good layout is loaded first, so the zeros below show that a failed load clears it and does
    // not leave the old one in use.
    useLayout({{"Character_Body", object("100", "200")}, {"FrontHair", numberedSet(5, 5)}});
    const struct {
        const char* contents;  // nullptr: no file at all
        const char* logged;
    } cases[] = {{nullptr, "HairSalonConfig.plist not found"}, {"<plist><dict><key>", "HairSalonConfig.plist"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // The good file is still there; moving the search path is what hides it, so the loader
        // finds either the broken file or none.
        files.setSearchPaths({c.contents ? "/broken/" : "/nowhere/"});
        if (c.contents) files.addFile("/broken/HairSalonConfig.plist", c.contents);
        tide::testing::LogCapture log;
        HairSalonViewConfig::Initialize();
        EXPECT_GE(log.count(c.logged), 1u);
        EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), (Vec2{}));
        EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 0);
    }
}

}  // namespace
}  // namespace kit_test
