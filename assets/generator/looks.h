// The makeup and hair items of the game, ten of each, drawn on a mermaid's head. The makeup
// studio and the dress-up wardrobe both draw them, so item n looks the same on the close-up face
// and on the full-length figure.
#pragma once

#include <cairo.h>

#include "mermaid.h"

namespace assets {

inline constexpr int kItemsPerCategory = 10;

// Item n, 1 to 10; n 0 is her own look where she has one (hair, eyes, lashes, lips).
void drawHairItem(cairo_t* cr, const Head& head, int n);
void drawEyeColourItem(cairo_t* cr, const Head& head, int n);
void drawBlushItem(cairo_t* cr, const Head& head, int n);
void drawLashItem(cairo_t* cr, const Head& head, int n);
void drawEyeshadowItem(cairo_t* cr, const Head& head, int n);
void drawLipsItem(cairo_t* cr, const Head& head, int n);
void drawStickerItem(cairo_t* cr, const Head& head, int n);
void drawEarringItem(cairo_t* cr, const Head& head, int n);

// The colours behind the items, for thumbnails.
Color hairColour(int n);
Color eyeColour(int n);
Color blushColour(int n);
Color shadowColour(int n);
Color lipColour(int n);
Color jewelColour(int n);

}  // namespace assets
