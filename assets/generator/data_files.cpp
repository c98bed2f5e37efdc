// The data files: the language table and the hair salon's layout.
#include <functional>

#include "catalog.h"
#include "hair_salon_layout.h"
#include "languages.h"
#include "plist.h"

namespace assets {

namespace {

// Pairs a plist key with the function that finds its text: some read a field of the language
// directly, the others look a word up through menuWord().
struct TextKey {
  const char* key;
  // The text in a supported language, by its table index.
  std::function<const char*(const Language&)> text;
};

// Words of the menus, for the eleven languages; every other index of the table reads English.
const char* menuWord(const Language& language, const char* const (&words)[11]) {
  // The word is chosen by the language's position in supportedLanguages(), not by its table index:
  // the third language listed gets words[2], "Spielen" for kPlay, whatever its index. That list
  // must therefore not grow beyond the eleven words.
  const auto& all = supportedLanguages();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].index == language.index) return words[i];
  }
  // Slot 10 must stay the English word in each array, as it is also the fallback.
  return words[10];
}

// This and the following arrays share one order, that of supportedLanguages(). Reordering or
// adding a language means changing all of them alike, or menus would mix languages.
const char* const kPlay[11] = {"开始", "Jouer", "Spielen", "Jugar", "Играть", "시작",
                               "あそぶ", "Spelen", "العب", "खेलें", "Play"};
const char* const kMusic[11] = {"音乐", "Musique", "Musik", "Música", "Музыка", "음악",
                                "おんがく", "Muziek", "موسيقى", "संगीत", "Music"};
const char* const kVoice[11] = {"声音", "Voix", "Stimme", "Voz", "Голос", "목소리",
                                "こえ", "Stem", "صوت", "आवाज़", "Voice"};
const char* const kLanguage[11] = {"语言", "Langue", "Sprache", "Idioma", "Язык", "언어",
                                   "ことば", "Taal", "اللغة", "भाषा", "Language"};
const char* const kShare[11] = {"分享", "Partager", "Teilen", "Compartir", "Поделиться",
                                "공유", "シェア", "Delen", "مشاركة", "साझा करें", "Share"};
const char* const kDone[11] = {"完成", "Terminé", "Fertig", "Listo", "Готово", "완료",
                               "できた", "Klaar", "تم", "हो गया", "Done"};

std::string multiLanguagePlist() {
  const TextKey keys[] = {
      {"Title", [](const Language& l) { return l.gameName; }},
      {"Subtitle", [](const Language& l) { return l.subtitle; }},
      {"LanguageName", [](const Language& l) { return l.ownName; }},
      {"Play", [](const Language& l) { return menuWord(l, kPlay); }},
      {"Music", [](const Language& l) { return menuWord(l, kMusic); }},
      {"Voice", [](const Language& l) { return menuWord(l, kVoice); }},
      {"Language", [](const Language& l) { return menuWord(l, kLanguage); }},
      {"Share", [](const Language& l) { return menuWord(l, kShare); }},
      {"Done", [](const Language& l) { return menuWord(l, kDone); }},
  };
  PlistWriter out;
  out.beginDict();
  for (const TextKey& entry : keys) {
    out.key(entry.key).beginArray();
    // Runs over the whole table, not just the supported languages, so that a string's position in
    // the array equals its language's table index.
    for (int index = 0; index < kLanguageCount; ++index) {
      out.string(entry.text(languageAt(index)));
    }
    out.endArray();
  }
  out.endDict();
  return out.finish();
}

}  // namespace

void addDataFiles(Catalog& catalog) {
  // Hands over the functions themselves, not their results; makeText() in generate.cpp calls an
  // entry's text to get the contents.
  catalog.text("MultiLanguage.plist", multiLanguagePlist);
  catalog.text("HairSalonConfig.plist", hairSalonConfigPlist);
}

}  // namespace assets
