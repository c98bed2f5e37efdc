// The sea the game plays in: gradient water with sun rays, a sandy floor, seaweed, corals,
// shells and bubbles. Drawn in screen space (see stage.h).
#pragma once

#include <cairo.h>

#include "palette.h"
#include "rng.h"

namespace assets {

struct SeaTheme {
  Color surface = palette::lagoon;  // water colour at the top
  Color depth = palette::sea;       // and at the sand line
  double sandLine = 1090;           // where the floor begins, from the top
  int seaweeds = 7;
  int corals = 4;
  int bubbles = 26;
};

void drawSea(cairo_t* cr, Rng& rng, const SeaTheme& theme);

// Single pieces, for scenes that place their own.
void drawSeaweed(cairo_t* cr, double baseX, double baseY, double height, double sway,
                 Color color);
void drawCoral(cairo_t* cr, double baseX, double baseY, double size, Color color);
void drawStarfish(cairo_t* cr, double cx, double cy, double size, Color color, double turn);
void drawSunRays(cairo_t* cr, Rng& rng, double height);

}  // namespace assets
