/*
 * Settles on one language index from 0 to 54 and uses it to pick texts and title pictures. The
 * player's stored choice comes first, then the device's code, then English, so callers get a
 * usable index even from a damaged store. A text lookup runs that whole decision again and writes
 * the result to LanguageID before it opens the table. The title lookup takes its index from the
 * caller and reads no shared state.
 */
#include "LanguageSupport.h"

#include <cmath>
#include <optional>

#include "GameGlobals.h"
#include "base/log.h"
#include "platform/application.h"
#include "platform/property_list.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace {

const char* const kTag = "game";
const char* const kLanguageTable = "MultiLanguage.plist";

// The position of a code is its language index, which stored choices, kTitles and the text arrays
// of the plist all rely on. Inserting or reordering entries would change the language of a choice
// already stored.
constexpr std::string_view kCodes[kLanguageCount] = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el",  "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", " hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", " lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", " th", "tr", "uk", "ur", "vi", "zh",
};

struct Title {
    int language;
    const char* image;
};

constexpr Title kTitles[] = {
    {2, "Arabic.png"},   {10, "German.png"}, {13, "Title.png"},  {15, "Spanish.png"}, {19, "French.png"},
    {21, "Hindi.png"},   {26, "Japanese.png"}, {29, "Korean.png"}, {34, "Dutch.png"},  {41, "Russian.png"},
    {54, "Chinese(Simplified).png"},
};

bool isLanguageIndex(int index) { return index >= 0 && index < kLanguageCount; }

// The language index a stored value holds: a whole number of the table, as an integer or a
// real without a fraction. A text, a flag, a container or any other number holds none.
std::optional<int> storedLanguageIndex(const tide::Value& stored) {
    double number = stored.asDouble();
    // The type test turns away a text such as "19" even if it would convert to a number. isfinite
    // is needed because infinity equals its own floor. 13.0 passes as 13, while 13.5 does not.
    bool whole = (stored.getType() == tide::Value::Type::Integer || stored.getType() == tide::Value::Type::Real) &&
                 std::isfinite(number) && number == std::floor(number);
    // The range is tested on the double, before the cast, since converting a double too large for
    // an int is undefined.
    if (!whole || number < 0.0 || number >= kLanguageCount) return std::nullopt;
    return static_cast<int>(number);
}

// How a stored value reads in a log line: a number or a flag as it is, a text quoted, a
// container by its kind.
std::string describe(const tide::Value& stored) {
    switch (stored.getType()) {
        case tide::Value::Type::String: return "\"" + stored.asString() + "\"";
        case tide::Value::Type::Vector: return "an array";
        case tide::Value::Type::Map: return "a dictionary";
        case tide::Value::Type::Data: return "data";
        default: return stored.asString();
    }
}

}  // namespace

std::string_view languageCode(int index) { return isLanguageIndex(index) ? kCodes[index] : std::string_view(); }

int languageIndexForCode(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i) {
        // The match is exact, with no trimming or change of case: "fr" gives 19, and "FR" falls
        // through to 13.
        if (kCodes[i] == code) return i;
    }
    return kEnglishLanguage;
}

int deviceLanguageIndex() {
    tide::Application* application = tide::Application::getInstance();
    return application ? languageIndexForCode(application->getCurrentLanguageCode()) : kEnglishLanguage;
}

int chosenLanguageIndex() {
    tide::SettingsStore& settings = tide::settings();
    // The flag decides first, so an index stored while the flag is off has no effect.
    if (!settings.getBool(stored::kIsLocalAppLanguage)) return deviceLanguageIndex();
    // The raw value is fetched so that a missing or unsuitable entry can be told apart from 0,
    // which is a valid index ("ad").
    tide::Value stored = settings.getValue(stored::kMyMultiLanguageID);
    if (std::optional<int> index = storedLanguageIndex(stored)) return *index;
    if (stored.isNull()) {
        // Left so by a kill between the two writes of an older version's choice.
        tide::logMessage(tide::LogLevel::Error, kTag, "a language choice is stored without its language; using the "
                                                      "device's");
    } else {
        tide::logMessage(tide::LogLevel::Error, kTag, "stored language %s is not in the table; using the device's",
                         describe(stored).c_str());
    }
    return deviceLanguageIndex();
}

void loadLanguageTable() { towerPositions = tide::readValueMapFromFile(kLanguageTable); }

std::string QyxMultiLanguageString(const std::string& key) {
    // Set before the lookup, so LanguageID is brought up to date even when the key turns out to be
    // missing.
    LanguageID = chosenLanguageIndex();
    tide::ValueMap table = tide::readValueMapFromFile(kLanguageTable);
    const tide::Value& entry = tide::valueForKey(table, key);
    if (entry.isNull()) {
        tide::logMessage(tide::LogLevel::Error, kTag, "%s has no text \"%s\"", kLanguageTable, key.c_str());
        return "";
    }
    const tide::ValueVector& texts = entry.asValueVector();
    // chosenLanguageIndex gives no negative index, so the cast keeps the value. With 14 texts,
    // language 19 is too far and entry 13 is used instead; with 13 texts there is no English entry
    // either and the result is "".
    if (static_cast<std::size_t>(LanguageID) < texts.size()) return texts[LanguageID].asString();
    tide::logMessage(tide::LogLevel::Error, kTag, "%s: text \"%s\" has no language %d; showing English",
                     kLanguageTable, key.c_str(), LanguageID);
    return kEnglishLanguage < static_cast<int>(texts.size()) ? texts[kEnglishLanguage].asString() : "";
}

const char* titleImageForLanguage(int index) {
    for (const Title& title : kTitles) {
        if (title.language == index) return title.image;
    }
    return "Title.png";
}
