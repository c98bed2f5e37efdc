/*
 * Shapes text with pango, measures its inked area and paints it as a cairo path with an optional
 * outline and gradient. Measuring and drawing build their layouts the same way, so a measured
 * width holds for the drawn text. Drawing shrinks the font first, shapes the glyphs under an even
 * scale, then replays their path under the caller's stretch.
 */
#include "text.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "draw.h"

namespace assets {

namespace {

// A layout with fixed, hinting-free font options, so text renders the same on every machine.
PangoLayout* makeLayout(cairo_t* cr, std::string_view text, const TextStyle& style) {
  // The caller owns the returned layout and must release it with g_object_unref.
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  PangoContext* context = pango_layout_get_context(layout);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_language(context, pango_language_from_string(style.language.c_str()));
  pango_layout_context_changed(layout);

  PangoFontDescription* font = pango_font_description_from_string(style.family.c_str());
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  // The length is passed because a string_view need not end in a null byte.
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

  return layout;
}

TextBox inkBox(PangoLayout* layout, PangoRectangle& ink) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  return {static_cast<double>(ink.width), static_cast<double>(ink.height)};
}

}  // namespace

TextBox measureText(cairo_t* cr, std::string_view text, const TextStyle& style) {
  PangoLayout* layout = makeLayout(cr, text, style);
  PangoRectangle ink;
  TextBox box = inkBox(layout, ink);
  g_object_unref(layout);
  return box;
}

void drawText(cairo_t* cr, std::string_view text, double cx, double cy, TextStyle style,
              double maxWidth) {
  if (maxWidth > 0) {
    TextBox box = measureText(cr, text, style);
    double room = maxWidth - style.outlineWidth;
    // Width grows in step with font size: size 40 with a 250 wide box and 200 of room becomes 32.
    // The second test keeps empty text from dividing by zero.
    if (box.width > room && box.width > 0) style.size *= room / box.width;
  }
  // Pango spaces glyphs wrongly under a stretched transform (Devanagari and Arabic fall apart),
  // so the text is shaped under an even scale and only its outline is stretched afterwards.
  cairo_save(cr);
  cairo_matrix_t stretched;
  cairo_get_matrix(cr, &stretched);
  // These are the lengths of the transformed unit axes, so scale carries over but rotation does
  // not.
  double across = std::hypot(stretched.xx, stretched.yx);
  double down = std::hypot(stretched.xy, stretched.yy);
  double x = cx, y = cy;
  cairo_user_to_device(cr, &x, &y);
  cairo_identity_matrix(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, across, across);

  PangoLayout* layout = makeLayout(cr, text, style);
  PangoRectangle ink;
  inkBox(layout, ink);
  cairo_new_path(cr);
  // Ink rarely starts at the layout's origin, so its offset is removed too: with ink.x 2 and width
  // 100 the start is -52, and the ink spans -50 to 50.
  cairo_move_to(cr, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
  pango_cairo_layout_path(cr, layout);
  g_object_unref(layout);
  // The copy holds user-space coordinates, so appending it under the new matrix stretches it by
  // `down` instead of `across`.
  cairo_path_t* outline = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_identity_matrix(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, across, down);
  cairo_append_path(cr, outline);
  cairo_path_destroy(outline);

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.outlineWidth > 0) {
    // The stroke straddles the edge and the fill then covers its inner half, leaving outlineWidth
    // visible outside.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    setColor(cr, style.outline);
    cairo_stroke_preserve(cr);
  }
  if (style.gradient) {
    double top = -ink.height / 2.0, bottom = ink.height / 2.0;
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(shade, 0, style.fill.r, style.fill.g, style.fill.b,
                                      style.fill.a);
    cairo_pattern_add_color_stop_rgba(shade, 1, style.fillBottom.r, style.fillBottom.g,
                                      style.fillBottom.b, style.fillBottom.a);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
  } else {
    setColor(cr, style.fill);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace assets
