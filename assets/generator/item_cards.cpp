/*
 * Draws the frames of the item screens: a card, a clipped window inside it, and whatever the
 * caller's callback paints there. The callback runs inside withSaved, so the clip ends with the
 * window and does not touch later drawing.
 */
#include "item_cards.h"

#include <cmath>

#include "buttons.h"
#include "draw.h"
#include "trinkets.h"

namespace assets {

void drawItemCard(cairo_t* cr, double w, double h, Color base, Focus focus,
                  const std::function<void(const Head&)>& draw) {
  drawCard(cr, -w / 2, -h / 2, w, h, base);
  withSaved(cr, [&] {
    // The window is inset 8 pixels at the left, right and top and 10 at the foot, since its height
    // is h - 18.
    roundedRectPath(cr, -w / 2 + 8, -h / 2 + 8, w - 16, h - 18, std::fmin(w, h) * 0.14);
    cairo_clip(cr);
    // a soft sea behind her
    cairo_pattern_t* water = cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
    cairo_pattern_add_color_stop_rgb(water, 0, palette::foam.r, palette::foam.g, palette::foam.b);
    cairo_pattern_add_color_stop_rgb(water, 1, palette::lagoon.r, palette::lagoon.g,
                                     palette::lagoon.b);
    cairo_set_source(cr, water);
    cairo_paint(cr);
    cairo_pattern_destroy(water);
    // The head is shifted by minus the focus in pixels, so the focus lands on (0, 0): y 0.5 with u
    // 40 puts the head's origin at -20.
    draw(Head{-focus.x * focus.u, -focus.y * focus.u, focus.u});
  });
}

void drawToolCard(cairo_t* cr, double w, double h, const std::function<void()>& icon) {
  drawCard(cr, -w / 2, -h / 2, w, h, palette::shellPink);
  withSaved(cr, [&] {
    roundedRectPath(cr, -w / 2 + 8, -h / 2 + 8, w - 16, h - 18, std::fmin(w, h) * 0.14);
    cairo_clip(cr);
    icon();
  });
}

void drawItemPanel(cairo_t* cr, double cx, double cy, double w, double h) {
  roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, w * 0.3);
  fillShaded(cr, palette::panelCream.withAlpha(0.96), 5);
  roundedRectPath(cr, cx - w / 2 + 10, cy - h / 2 + 10, w - 20, h - 20, w * 0.24);
  setColor(cr, palette::panelEdge.withAlpha(0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      drawPearl(cr, cx + side * (w / 2 - 5), cy - h * 0.25 + i * h * 0.25, 6, 2.5,
                i % 2 ? palette::shellPink : palette::pearl);
    }
  }
}

}  // namespace assets
