/*
 * Builds small ornaments from cairo arcs and lines, then hands each path to the shared shading,
 * gloss and stroke helpers. Sizes scale with the radius, while the outline width is given
 * separately.
 */
#include "trinkets.h"

#include <cmath>

#include "draw.h"

namespace assets {

void drawPearl(cairo_t* cr, double x, double y, double r, double w, Color colour) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fillShaded(cr, colour, w);
  gloss(cr, x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.25, 0.9);
}

void drawFlower(cairo_t* cr, double x, double y, double r, Color colour, double w) {
  for (int i = 0; i < 5; ++i) {
    // The quarter turn back puts the first petal at the top. Petal centres at 0.55 r plus radius
    // 0.45 r reach exactly r.
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.45, 0, 2 * M_PI);
    fillShaded(cr, colour, w);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
  fillShaded(cr, palette::sunshine, w);
}

void drawCrescent(cairo_t* cr, double x, double y, double r, Color colour, double w) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0.25 * M_PI, 1.75 * M_PI);
  cairo_arc_negative(cr, x + r * 0.45, y - r * 0.05, r * 0.78, 1.62 * M_PI, 0.38 * M_PI);
  cairo_close_path(cr);
  fillShaded(cr, colour, w);
}

void drawGem(cairo_t* cr, double x, double y, double r, Color colour, double w) {
  cairo_move_to(cr, x, y - r);
  cairo_line_to(cr, x + r * 0.8, y - r * 0.2);
  cairo_line_to(cr, x, y + r);
  cairo_line_to(cr, x - r * 0.8, y - r * 0.2);
  cairo_close_path(cr);
  fillShaded(cr, colour, w);
  gloss(cr, x - r * 0.25, y - r * 0.35, r * 0.25, r * 0.15, 0.9);
}

void strokeCord(cairo_t* cr, Color colour, double width, double w) {
  // The path is kept so it can be stroked twice, wide ink first: width 0.1 with w 0.02 gives 0.14
  // of ink, leaving 0.02 on each side.
  cairo_path_t* path = cairo_copy_path(cr);
  strokeLine(cr, palette::ink, width + 2 * w);
  cairo_append_path(cr, path);
  strokeLine(cr, colour, width);
  cairo_path_destroy(path);
}

}  // namespace assets
