// The makeup and hair items of the game, ten of each, drawn on a mermaid's head. The makeup
// studio and the dress-up wardrobe both draw them, so item n looks the same on the close-up face
// and on the full-length figure.
#pragma once

#include <cairo.h>

#include "mermaid.h"

namespace assets {

inline constexpr int kItemsPerCategory = 10;

// Item n, 1 to 10; n 0 is her own look where she has one (eyes, lashes, lips).
void drawEyeColourItem(cairo_t* cr, const Head& head, int n);
void drawBlushItem(cairo_t* cr, const Head& head, int n);
void drawLashItem(cairo_t* cr, const Head& head, int n);
void drawEyeshadowItem(cairo_t* cr, const Head& head, int n);
void drawLipsItem(cairo_t* cr, const Head& head, int n);
void drawStickerItem(cairo_t* cr, const Head& head, int n);
void drawEarringItem(cairo_t* cr, const Head& head, int n);

// The picture the hair lies on: the close-up shows her face and shoulders, the full-length
// figure her arms as well.
enum class Portrait { CloseUp, FullLength };

// Hairstyle n (0 her own) as the one sprite the game lays over her picture: what hangs behind her
// is cut away where her face and body are, so it shows around her as if behind.
void drawHairItem(cairo_t* cr, const Head& head, int n, Portrait portrait);
Color hairColour(int n);
Color hairShade(int n);

// An item of each makeup category, 0 for none (her own hair, eyes, lashes and lips).
struct MakeupChoice {
  int hair = 0;
  int eyes = 0;
  int blush = 0;
  int lashes = 0;
  int shadow = 0;
  int lips = 0;
  int sticker = 0;
  int earrings = 0;
};

// Her head and shoulders wearing `choice`, drawn in depth, layered as the studio layers them.
void drawMadeUpHead(cairo_t* cr, const Head& head, const MakeupChoice& choice);

}  // namespace assets
