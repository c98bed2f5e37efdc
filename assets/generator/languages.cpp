/*
 * Keeps the languages in one table, built on the first call and shared by reference afterwards,
 * and finds a row by its language index with a linear scan.
 */
#include "languages.h"

namespace assets {

const std::array<Language, 11>& supportedLanguages() {
  static const std::array<Language, 11> languages = {{
      {54, "zh-cn", "Noto Sans CJK SC", "Chinese(Simplified).png", "简体中文", "雪洛拉", "美人鱼变装秀", false},
      {19, "fr", "Comfortaa", "French.png", "Français", "Shellora", "Relooking de sirène", false},
      {10, "de", "Comfortaa", "German.png", "Deutsch", "Shellora", "Meerjungfrau-Styling", false},
      {15, "es", "Comfortaa", "Spanish.png", "Español", "Shellora", "Sirena a la moda", false},
      {41, "ru", "Comfortaa", "Russian.png", "Русский", "Шеллора", "Преображение русалки", false},
      {29, "ko", "Noto Sans CJK KR", "Korean.png", "한국어", "셸로라", "인어공주 메이크오버", false},
      {26, "ja", "Noto Sans CJK JP", "Japanese.png", "日本語", "シェローラ", "マーメイドのおしゃれ", false},
      {34, "nl", "Comfortaa", "Dutch.png", "Nederlands", "Shellora", "Zeemeermin make-over", false},
      {2, "ar", "Noto Sans Arabic", "Arabic.png", "العربية", "شيلورا", "زينة حورية البحر", true},
      {21, "hi", "Noto Sans Devanagari", "Hindi.png", "हिन्दी", "शेलोरा", "जलपरी का मेकओवर", false},
      {13, "en", "Comfortaa", "Title.png", "English", "Shellora", "Mermaid Makeover", false},
  }};
  return languages;
}

const Language& languageAt(int index) {
  for (const Language& language : supportedLanguages()) {
    if (language.index == index) return language;
  }
  // The fallback is whatever row stands last, so English has to stay at the end: index 5 matches
  // no row and gets the row of index 13. A row added after it would become the fallback.
  return supportedLanguages().back();
}

}  // namespace assets
