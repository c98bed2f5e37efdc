// The item panels of the makeup studio and the wardrobe: the tall panel the thumbnails sit on,
// and the thumbnail cards, each a close look at her wearing one item.
#pragma once

#include <cairo.h>

#include <functional>

#include "mermaid.h"
#include "palette.h"

namespace assets {

// What a card looks at: the point (x, y) of her, in head units, at the card's centre, drawn with
// a head of `u` pixels.
struct Focus {
  double x = 0;
  double y = 0;
  double u = 40;
};

// A card of `w` x `h` screen pixels centred on (0, 0); `draw` draws her on the head it is given,
// clipped to the card's window.
void drawItemCard(cairo_t* cr, double w, double h, Color base, Focus focus,
                  const std::function<void(const Head&)>& draw);

// A tool button of `w` x `h` screen pixels centred on (0, 0): a pink card with `icon` drawn in
// its window, centred on (0, 0).
void drawToolCard(cairo_t* cr, double w, double h, const std::function<void()>& icon);

// The tall panel behind the thumbnails, centred on (cx, cy).
void drawItemPanel(cairo_t* cr, double cx, double cy, double w, double h);

}  // namespace assets
