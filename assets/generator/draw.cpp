/*
 * Builds cairo paths for simple shapes and paints them in a common style. The path functions
 * append a sub-path to whatever is current, so several shapes can be gathered and painted at once
 * by fillFlat(), fillShaded() or strokeLine(), which leave the path empty. gloss(), glow(),
 * sparkle() and bubble() build and paint their own shapes; call them with no path pending, since
 * their first fill would paint it too.
 */
#include "draw.h"

#include <cmath>

namespace assets {

void setColor(cairo_t* cr, Color color) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limits the corners to half the shorter side: a 100 by 40 box with radius 30 gets 20, so its
  // ends become half circles.
  double r = std::fmin(radius, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  // The arcs go clockwise from the top right corner; cairo joins each to the one before with a
  // straight line, which forms the sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling by zero would put the context into an error state, and all later drawing on it would
  // be lost.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // Restores the transform but not the path, which is not part of the saved state; a later outline
  // thus keeps an even width instead of being stretched with the ellipse.
  cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turnDegrees) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, starting with a tip straight up when there is no turn. Five
    // points give ten corners, 36 degrees apart.
    double angle = turnDegrees * M_PI / 180 - M_PI / 2 + i * M_PI / points;
    double radius = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  cairo_new_sub_path(cr);
  // Starts at the lower tip, goes up the left side to the notch and returns by the mirrored curve.
  // With size 100 the tip is 50 below the centre and the notch 22.5 above it.
  cairo_move_to(cr, cx, cy + s);
  cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.3, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
  cairo_close_path(cr);
}

void dropPath(cairo_t* cr, double x, double y, double w, double h) {
  double cx = x + w / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, y);
  // Widest at 68% of the height, so a drop 200 high bulges most at y + 136. The last two curves
  // mirror the first two.
  cairo_curve_to(cr, cx + w * 0.25, y + h * 0.32, x + w, y + h * 0.5, x + w, y + h * 0.68);
  cairo_curve_to(cr, x + w, y + h * 0.88, cx + w * 0.22, y + h, cx, y + h);
  cairo_curve_to(cr, cx - w * 0.22, y + h, x, y + h * 0.88, x, y + h * 0.68);
  cairo_curve_to(cr, x, y + h * 0.5, cx - w * 0.25, y + h * 0.32, cx, y);
  cairo_close_path(cr);
}

void shellPath(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  const int lobes = 5;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - s * 0.25, cy + s);
  cairo_line_to(cr, cx - s, cy + s * 0.05);
  for (int i = 0; i < lobes; ++i) {
    // The lobes share the upper half circle, 36 degrees each. Their control points lie farther out
    // than their ends, which makes each lobe bulge between two dents.
    double a0 = M_PI + i * M_PI / lobes;
    double a1 = M_PI + (i + 1) * M_PI / lobes;
    double mid = (a0 + a1) / 2;
    cairo_curve_to(cr, cx + s * 1.12 * std::cos(a0 + 0.05), cy + s * 0.95 * std::sin(a0 + 0.05),
                   cx + s * 1.12 * std::cos(mid), cy + s * 1.05 * std::sin(mid),
                   cx + s * std::cos(a1), cy + s * 0.9 * std::sin(a1) + s * 0.05);
  }
  cairo_line_to(cr, cx + s * 0.25, cy + s);
  cairo_close_path(cr);
}

void fillFlat(cairo_t* cr, Color color) {
  setColor(cr, color);
  cairo_fill(cr);
}

void fillShaded(cairo_t* cr, Color base, double outline) {
  double x0, y0, x1, y1;
  // Measured while the path still exists, so that the shading spans exactly the shape's own
  // height.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, y1);
  Color top = base.lighter(0.28);
  Color bottom = base.darker(0.1);
  cairo_pattern_add_color_stop_rgba(shade, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(shade, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, shade);
  // The path is kept because the clip and the outline below still need it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);

  // A soft light from the upper left, kept inside the shape.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  double w = x1 - x0, h = y1 - y0;
  // For a 100 by 100 shape the light sits 32 from the left and 25 from the top and fades out over
  // 60.
  double lx = x0 + w * 0.32, ly = y0 + h * 0.25;
  double radius = std::fmax(w, h) * 0.6;
  cairo_pattern_t* light = cairo_pattern_create_radial(lx, ly, 0, lx, ly, radius);
  // Follows the base's alpha, so a translucent shape does not get a full-strength light.
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.28 * base.a);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  // Lifts the clip before the outline is drawn; otherwise the outer half of the stroke would be
  // cut off.
  cairo_restore(cr);

  if (outline > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline);
    setColor(cr, palette::ink.withAlpha(base.a));
    cairo_stroke(cr);
  } else {
    // With no stroke to consume the path, it must be cleared here or it would join the next shape.
    cairo_new_path(cr);
  }
}

void strokeLine(cairo_t* cr, Color color, double width) {
  // Cap, join and width stay set on the context after the call.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  setColor(cr, color);
  cairo_stroke(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Gradient and circle are both made in unit size, so this scale turns them into the same ellipse
  // and the fade ends at its edge.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* shine = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(shine, 0.6, 1, 1, 1, strength * 0.55);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  cairo_set_source(cr, shine);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Color color) {
  if (radius <= 0) return;
  cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(halo, 0, color.r, color.g, color.b, color.a);
  // Falls off quickly at first: with radius 100, the alpha is down to 45% at 35 pixels from the
  // centre.
  cairo_pattern_add_color_stop_rgba(halo, 0.35, color.r, color.g, color.b, color.a * 0.45);
  cairo_pattern_add_color_stop_rgba(halo, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, halo);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
}

void sparkle(cairo_t* cr, double cx, double cy, double radius, Color color) {
  glow(cr, cx, cy, radius * 0.8, color.withAlpha(0.6 * color.a));
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - radius);
  // Both control points coincide close to the centre, 6 pixels off on each axis for radius 50,
  // which pulls the sides inwards and leaves thin points.
  cairo_curve_to(cr, cx + radius * 0.12, cy - radius * 0.12, cx + radius * 0.12,
                 cy - radius * 0.12, cx + radius, cy);
  cairo_curve_to(cr, cx + radius * 0.12, cy + radius * 0.12, cx + radius * 0.12,
                 cy + radius * 0.12, cx, cy + radius);
  cairo_curve_to(cr, cx - radius * 0.12, cy + radius * 0.12, cx - radius * 0.12,
                 cy + radius * 0.12, cx - radius, cy);
  cairo_curve_to(cr, cx - radius * 0.12, cy - radius * 0.12, cx - radius * 0.12,
                 cy - radius * 0.12, cx, cy - radius);
  cairo_close_path(cr);
  fillFlat(cr, color);
}

void bubble(cairo_t* cr, double cx, double cy, double radius) {
  cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy, radius * 0.2, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.08);
  cairo_pattern_add_color_stop_rgba(body, 0.8, 0.85, 0.97, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(body, 1, 0.95, 1, 1, 0.75);
  cairo_set_source(cr, body);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // Drawn inside the edge so the rim stays within the disc: for radius 100 the line runs at 95 and
  // is 8 wide, reaching 99.
  cairo_arc(cr, cx, cy, radius - std::fmax(1.0, radius * 0.05), 0, 2 * M_PI);
  strokeLine(cr, palette::white.withAlpha(0.8), std::fmax(1.0, radius * 0.08));
  gloss(cr, cx - radius * 0.38, cy - radius * 0.4, radius * 0.3, radius * 0.2, 0.95);
}

}  // namespace assets
