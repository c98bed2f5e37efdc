/*
 * Checks how a device code becomes a language index, how that index picks a text from a property
 * list, and which title picture goes with it. The lookup tests first put a made-up table among the
 * assets, then set the device language or the saved settings, then ask for a key. Text number i
 * ends in i, so the answer itself shows which language was used. Index 13, English, is where
 * unknown codes and missing texts fall back to.
 */
#include <gtest/gtest.h>

#include "LanguageSupport.h"
#include "app_core_fixture.h"
#include "platform/property_list.h"

namespace game_test {
namespace {

class Languages : public AppCoreTest {
protected:
    // "MultiLanguage.plist" with a 55-language "PLAY", a "SHORT" of `shortLength` texts, and no other key.
    void addTable(std::size_t shortLength) {
        // A `shortLength` of 20 gives indexes 0 to 19, so English (13) has a text and language 54
        // has none; with 5, even English is missing.
        tide::ValueVector play, shortTexts;
        for (int i = 0; i < kLanguageCount; ++i) play.emplace_back("play " + std::to_string(i));
        for (std::size_t i = 0; i < shortLength; ++i) shortTexts.emplace_back("short " + std::to_string(i));
        addAsset("MultiLanguage.plist", tide::writePropertyList(tide::ValueMap{{"PLAY", play}, {"SHORT", shortTexts}}));
    }
};

TEST_F(Languages, DeviceCodesFindTheirFirstEqualEntryOrEnglish) {
    struct Case {
        const char* code;
        int index;
    };
    // The whole code must match, letter case included: "FR" and "fra" end at 13 although "fr" is
    // entry 19.
    const Case cases[] = {
        {"fr", 19}, {"pt", 38}, {"en", 13}, {"ad", 0},  {"zh", 54}, {"ko", 29}, {"ar", 2},
        {"hr", 13}, {"th", 13}, {"lv", 13},  // their entries carry a leading space
        {" hr", 22}, {"em", 12}, {"px", 39}, {"xx", 13}, {"", 13},   {"FR", 13}, {"fra", 13},
    };
    for (const Case& c : cases) EXPECT_EQ(languageIndexForCode(c.code), c.index) << '"' << c.code << '"';
    EXPECT_EQ(languageCode(22), " hr");
    EXPECT_EQ(languageCode(49), " th");
    EXPECT_EQ(languageCode(54), "zh");
    EXPECT_EQ(languageCode(55), "");
    EXPECT_EQ(languageCode(-1), "");
}

TEST_F(Languages, DeviceLanguageComesFromTheApplication) {
    // The region does not spoil the match: "fr_FR" arrives at 19 just as "fr" does.
    app.setCurrentLanguageCode("fr_FR");
    EXPECT_EQ(deviceLanguageIndex(), 19);
    app.setCurrentLanguageCode("th");
    EXPECT_EQ(deviceLanguageIndex(), 13);
}

TEST_F(Languages, LookupFollowsTheChosenLanguageAndFallsBackToEnglishThenNothing) {
    addTable(20);
    app.setCurrentLanguageCode("fr");
    EXPECT_EQ(QyxMultiLanguageString("PLAY"), "play 19");
    EXPECT_EQ(LanguageID, 19);

    // These two settings together outrank the device, which still says "fr"; the lookup also
    // writes the index it used to LanguageID.
    settings.setBool("IsLocalAppLanguage", true);
    settings.setInt("MyMultiLanguageID", 54);
    EXPECT_EQ(QyxMultiLanguageString("PLAY"), "play 54");
    EXPECT_EQ(LanguageID, 54);

    tide::LogCapture log;
    EXPECT_EQ(QyxMultiLanguageString("SHORT"), "short 13") << "20 texts have no language 54";
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"SHORT", "54"})) << log.all();
    EXPECT_EQ(QyxMultiLanguageString("MISSING"), "");
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"MISSING"})) << log.all();
}

TEST_F(Languages, LookupInAnArrayWithoutEnglishGivesNothing) {
    addTable(5);
    app.setCurrentLanguageCode("ru");
    EXPECT_EQ(QyxMultiLanguageString("SHORT"), "");
    EXPECT_EQ(QyxMultiLanguageString("PLAY"), "play 41");
}

TEST_F(Languages, LookupReadsTheTableAfreshEachTime) {
    // No language is set here, so the default leads to text 13. A table kept from this first
    // lookup would answer "play 13" again after the asset is replaced.
    addTable(0);
    EXPECT_EQ(QyxMultiLanguageString("PLAY"), "play 13");
    addAsset("MultiLanguage.plist", tide::writePropertyList(tide::ValueMap{{"PLAY", tide::ValueVector(55, "new")}}));
    EXPECT_EQ(QyxMultiLanguageString("PLAY"), "new");
}

TEST_F(Languages, TitleImageForEachLanguageWithArtworkAndEnglishForTheRest) {
    struct Case {
        int language;
        const char* image;
    };
    // The last row shows languages that have an index but no picture, and a negative index, all
    // ending at the English title.
    const Case cases[] = {
        {2, "Arabic.png"},   {10, "German.png"},   {13, "Title.png"},  {15, "Spanish.png"},
        {19, "French.png"},  {21, "Hindi.png"},    {26, "Japanese.png"}, {29, "Korean.png"},
        {34, "Dutch.png"},   {41, "Russian.png"},  {54, "Chinese(Simplified).png"},
        {0, "Title.png"},    {1, "Title.png"},     {38, "Title.png"},  {22, "Title.png"}, {-3, "Title.png"},
    };
    for (const Case& c : cases) EXPECT_STREQ(titleImageForLanguage(c.language), c.image) << c.language;
}

}  // namespace
}  // namespace game_test
