// The props of the levels: the bottles, brushes, showers, towels and tools a child picks up.
// Each is drawn centred on (cx, cy) to fit a box of `size` pixels, upright, outlined in ink.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace assets {

enum class Prop {
  Bottle, Jar, Brush, Shower, Towel, Cucumber, Plate, PimpleRemover, Cotton, CreamPatch,
  Tweezers, Steamer, Box, NoseStrip, SprayBottle, Sponge, Comb, Dryer, Scissors, Trimmer,
  Razor, Straightener, Curler, SoftCurler, OilBottle, ShampooBottle, ColorBottle, Lipstick,
  Palette, Mascara, Hanger,
};

void drawProp(cairo_t* cr, Prop prop, double cx, double cy, double size, Color color);

}  // namespace assets
