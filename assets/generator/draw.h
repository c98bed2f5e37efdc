// Drawing helpers shared by every art group: paths for the shapes the game's pictures are made
// of, and the house style of filling them (soft shading, an ink outline, a glossy highlight).
#pragma once

#include <cairo.h>

#include "palette.h"

namespace assets {

inline constexpr double kOutline = 4.0;  // the usual ink outline, in pixels

void setColor(cairo_t* cr, Color color);

// Paths (they add to the current path and do not paint).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turnDegrees = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);
// A scalloped shell opening upwards, its hinge at (cx, cy + size / 2).
// A water drop with its point up, filling the box (x, y, w, h).
void dropPath(cairo_t* cr, double x, double y, double w, double h);
void shellPath(cairo_t* cr, double cx, double cy, double size);

// Painting the current path; each consumes it.
void fillFlat(cairo_t* cr, Color color);
// Shaded from a lighter top to a slightly darker bottom, with a soft light in the upper left,
// then outlined in ink (no outline when `outline` is 0).
void fillShaded(cairo_t* cr, Color base, double outline = kOutline);
void strokeLine(cairo_t* cr, Color color, double width);

// A glossy white highlight, an ellipse fading out towards its edge.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.75);
// A four-pointed twinkle with a soft glow.
void sparkle(cairo_t* cr, double cx, double cy, double radius, Color color = palette::white);
// A soap or sea bubble: a clear disc with a rim and a highlight.
void bubble(cairo_t* cr, double cx, double cy, double radius);
// A soft round glow, full colour at the centre and transparent at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, Color color);

// Drawing with a temporary transform: saves, applies, runs, restores.
template <typename Draw>
void withSaved(cairo_t* cr, Draw draw) {
  cairo_save(cr);
  draw();
  cairo_restore(cr);
}

}  // namespace assets
