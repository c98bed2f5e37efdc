// The dress-up wardrobe: ten necklaces, tops, tails, hand items and crowns, drawn on the
// mermaid's full-length figure around her `Head`, so that each lands on her body as the game
// places its sprite.
#pragma once

#include <cairo.h>

#include "looks.h"
#include "mermaid.h"

namespace assets {

// Item n, 1 to 10; n 0 is what she wears of her own (her shell top, her tail, a plain bangle).
void drawNecklace(cairo_t* cr, const Head& head, int n);
void drawTopItem(cairo_t* cr, const Head& head, int n);
void drawTailItem(cairo_t* cr, const Head& head, int n);
void drawCrown(cairo_t* cr, const Head& head, int n);

// A hand item comes in two halves around her raised hand: what lies between her palm and her
// curled fingers (what she holds, the far side of a bracelet), and what lies in front of them.
enum class HandHalf { Back, Front };
void drawHandItem(cairo_t* cr, const Head& head, int n, HandHalf half);

// One item of every wardrobe category; 0 for her own or none.
struct WardrobeChoice {
  int necklace = 0;
  int top = 0;
  int tail = 0;
  int hand = 0;
  int crown = 0;
};

// All of her, dressed and made up, drawn in depth and layered as the wardrobe layers its parts.
void drawDressedFigure(cairo_t* cr, const Head& head, const WardrobeChoice& wardrobe,
                       const MakeupChoice& makeup);

}  // namespace assets
