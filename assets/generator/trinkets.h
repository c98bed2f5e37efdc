// Small shapes the hair, makeup and wardrobe items are made of: pearls, flowers, moons, gems and
// cords. Each is drawn in the current user space (usually head units) with an ink outline of
// width `w` in that space.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace assets {

void drawPearl(cairo_t* cr, double x, double y, double r, double w, Color colour = palette::pearl);
// Five round petals of `colour` around a sunny heart, all within radius `r`.
void drawFlower(cairo_t* cr, double x, double y, double r, Color colour, double w);
// A crescent moon of radius `r`, its horns to the right.
void drawCrescent(cairo_t* cr, double x, double y, double r, Color colour, double w);
// A faceted stone, `r` from its centre to its points.
void drawGem(cairo_t* cr, double x, double y, double r, Color colour, double w);
// Strokes the current path as a cord of `width`: ink around, `colour` inside. Consumes the path.
void strokeCord(cairo_t* cr, Color colour, double width, double w);

}  // namespace assets
