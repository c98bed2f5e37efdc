// The props of the levels: the bottles, brushes, combs and hair tools a child picks up.
// Each is drawn centred on (cx, cy) to fit a box of `size` pixels, upright, outlined in ink.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace assets {

enum class Prop {
  Bottle, Jar, Brush, Cucumber, Towel, Box, Sponge, Comb, Dryer, Scissors, Trimmer, Razor,
  Straightener, Curler, SoftCurler, OilBottle, ShampooBottle, Lipstick, Palette, Mascara, Hanger,
};

void drawProp(cairo_t* cr, Prop prop, double cx, double cy, double size, Color color);

}  // namespace assets
