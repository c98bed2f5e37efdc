// Languages: the index LanguageID into a fixed table of 55 codes, the device language turned
// into an index, the text table "MultiLanguage.plist" and the title image of each language.
//
// The table keeps three entries with a leading space (" hr", " lv", " th"), so no device code
// equals them, and two that are no device's ("em", "px"). Index 13, "en", is the fallback.
// The game has artwork for eleven languages: 2 Arabic, 10 German, 13 English, 15 Spanish,
// 19 French, 21 Hindi, 26 Japanese, 29 Korean, 34 Dutch, 41 Russian, 54 Chinese (simplified);
// every other index shows the English title.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kLanguageCount = 55;
inline constexpr int kEnglishLanguage = 13;

// The code at `index` ("fr"), or "" outside 0..54.
std::string_view languageCode(int index);

// The index of the first table entry equal to `code`, or 13 when none is.
int languageIndexForCode(std::string_view code);

// The index of the device's language, which the application object reports.
int deviceLanguageIndex();

// The language to use: the one the player chose ("MyMultiLanguageID", when
// "IsLocalAppLanguage" is set), otherwise the device's. A stored index outside the table is
// logged and the device's language used instead.
int chosenLanguageIndex();

// Loads "MultiLanguage.plist" into towerPositions.
void loadLanguageTable();

// The text of `key` in the chosen language, which also becomes LanguageID. "MultiLanguage.plist"
// is read afresh on each call. A key the table lacks gives "", and an entry too short for the
// language gives its English text, or "" when it has none (both logged).
std::string QyxMultiLanguageString(const std::string& key);

// The main menu's title image for a language ("French.png"); "Title.png" for those without
// their own.
const char* titleImageForLanguage(int index);
