// The hairstyles of the makeup studio and the wardrobe: her own long golden waves and ten cuts a
// child can choose. Each is drawn in two layers around a `Head`, so that a style can be drawn in
// depth (behind her, then her face, then over it) or flattened into the one sprite the game lays
// over her picture.
#pragma once

#include <cairo.h>

#include "mermaid.h"
#include "palette.h"

namespace assets {

inline constexpr int kHairStyles = 10;

enum class HairLayer {
  Behind,  // what hangs behind her head and shoulders
  Over,    // what lies over her face: the hair on her crown, fringes, locks, braids, ties, clips
};

// Style 0 is her own hair; 1 to 10 are the cuts of the studio, each its own shape.
void drawHairStyle(cairo_t* cr, const Head& head, int style, Color hair, Color shade,
                   HairLayer layer);

}  // namespace assets
