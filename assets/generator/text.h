// Text set with pango, so every script is shaped properly: Arabic joined right to left,
// Devanagari with its conjuncts, Chinese, Japanese and Korean from the Noto CJK faces.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

#include "palette.h"

namespace assets {

struct TextStyle {
  // A pango family list; the rounded Latin face first, fontconfig falls back per script.
  std::string family = "Comfortaa, Noto Sans, Noto Sans CJK SC";
  bool bold = true;
  double size = 40;  // pixels
  Color fill = palette::white;
  // When set, the fill runs from `fill` at the top of the letters to `fillBottom` at their foot.
  bool gradient = false;
  Color fillBottom = palette::white;
  Color outline = palette::ink;
  double outlineWidth = 0;  // 0 for none
  // A BCP 47 tag such as "ja" or "zh-cn": picks the right CJK glyph forms.
  std::string language = "en";
};

struct TextBox {
  double width = 0;
  double height = 0;
};

// The size `text` takes in `style`, in pixels.
TextBox measureText(cairo_t* cr, std::string_view text, const TextStyle& style);

// Draws `text` centred on (cx, cy); when `maxWidth` is set, shrinks it to fit.
void drawText(cairo_t* cr, std::string_view text, double cx, double cy, TextStyle style,
              double maxWidth = 0);

}  // namespace assets
