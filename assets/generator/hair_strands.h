// The hair salon's strands: one soft lock of hair each, drawn pale so that the game's tint is
// its colour. Several hundred overlap on her head, so each lock is shaded from a light middle to
// darker edges with a few fine hairs and tapers to a point.
#pragma once

#include <cairo.h>

namespace assets {

enum class StrandStyle { Straight = 1, Curly = 2, SoftCurly = 3 };

// Draws a lock as it shows on the screen, kStrandWidth x kStrandLength: its root at the game's
// anchor near the foot, its tip at the top. `frame` 2 is the same lock caught fluttering in the
// dryer's air.
void drawStrand(cairo_t* cr, StrandStyle style, int frame);

}  // namespace assets
