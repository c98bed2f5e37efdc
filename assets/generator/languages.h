// The game's languages: the eleven it supports, each with its index in the game's 55-entry
// language table, its own name, the game's name in its script and a short subtitle.
#pragma once

#include <array>
#include <string>

namespace assets {

inline constexpr int kLanguageCount = 55;  // entries of the game's language table
inline constexpr int kEnglish = 13;

struct Language {
  int index;             // into the language table (13 English, 54 Chinese ...)
  const char* tag;       // BCP 47, for pango's choice of glyph forms
  const char* family;    // the rounded Comfortaa where it has the letters, else the Noto face
  const char* titleFile; // the main menu's title image
  const char* ownName;   // the language named in itself, for its popup button
  const char* gameName;  // "Shellora" in the language's own script
  const char* subtitle;
  bool rightToLeft;
};

// In the order of the popup's buttons, tags 0 to 10.
const std::array<Language, 11>& supportedLanguages();

// The supported language at a table index, or English for any other index.
const Language& languageAt(int index);

}  // namespace assets
