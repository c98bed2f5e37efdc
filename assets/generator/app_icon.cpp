/*
 * Paints each icon size on its own transparent surface and saves it as a PNG, stopping at the
 * first failure, so sizes already written stay on disk. The drawing works in fractions of the
 * side, back to front: sea, bubbles, mermaid, rim.
 */
#include "app_icon.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "draw.h"
#include "mermaid.h"
#include "palette.h"

namespace assets {

namespace {

void drawIcon(cairo_t* cr, int size) {
  double s = size;
  double corner = s * 0.22;
  roundedRectPath(cr, s * 0.02, s * 0.02, s * 0.96, s * 0.96, corner);
  cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, s);
  cairo_pattern_add_color_stop_rgb(sea, 0, palette::shallowSea.r, palette::shallowSea.g, palette::shallowSea.b);
  cairo_pattern_add_color_stop_rgb(sea, 1, palette::deepSea.r, palette::deepSea.g, palette::deepSea.b);
  cairo_set_source(cr, sea);
  // The path is kept because the clip below needs the same outline to hold the bubbles and mermaid
  // inside the square.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sea);
  cairo_clip(cr);
  // Below 32 pixels bubbles are noise; her face is what tells the icon.
  if (size >= 32) {
    bubble(cr, s * 0.18, s * 0.30, s * 0.07);
    bubble(cr, s * 0.84, s * 0.20, s * 0.05);
    bubble(cr, s * 0.80, s * 0.46, s * 0.035);
  }
  Head head{s * 0.5, s * 0.44, s * 0.27};
  drawMermaid(cr, head, everydayLook(), Expression::Happy);
  // The clip would cut off the outer half of the rim's stroke, and clipping consumed the path, so
  // the outline is built again.
  cairo_reset_clip(cr);
  roundedRectPath(cr, s * 0.02, s * 0.02, s * 0.96, s * 0.96, corner);
  setColor(cr, palette::deepSea.darker(0.2));
  // At 16 pixels 2% is 0.32, so the width is raised to 1; at 64 it is 1.28.
  cairo_set_line_width(cr, std::max(1.0, s * 0.02));
  cairo_stroke(cr);
}

}  // namespace

bool writeAppIcons(const std::filesystem::path& folder) {
  for (int size : kAppIconSizes) {
    std::filesystem::path file =
        folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "shellora.png";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, size);
    cairo_destroy(cr);
    // A surface that could not be created also reports its error here.
    cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (error || status != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "shellora-assets: cannot write the icon %s\n", file.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace assets
