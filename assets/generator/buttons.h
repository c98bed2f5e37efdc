// Buttons and their pictograms: round, glossy, outlined in ink, the same family on every screen.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace assets {

enum class Pictogram {
  Play, SpeakerOn, SpeakerOff, MicOn, MicOff, Globe, Gear, Home, Share, Next, Previous,
  Close, Replay, Up, Down, Check, Palette,
};

// Draws `pictogram` in white with an ink edge, fitting a circle of `radius` around (cx, cy).
void drawPictogram(cairo_t* cr, Pictogram pictogram, double cx, double cy, double radius);

// A round glossy button filling an ellipse of radii (rx, ry) around (cx, cy); the pictogram is
// drawn undistorted inside it. The ellipse lets a button be drawn pre-stretched for a squashed
// layer while the pictogram is squashed along with it.
void drawRoundButton(cairo_t* cr, double cx, double cy, double rx, double ry, Color base,
                     Pictogram pictogram);

// The sign that leads to another level, unlike any round button: a golden scallop shell, its
// hinge below, with the arrow (Next or Previous) across it and a star over the hinge; drawn in
// the ellipse of radii (rx, ry) around (cx, cy) like a round button.
void drawLevelSign(cairo_t* cr, double cx, double cy, double rx, double ry, Pictogram arrow);

// A rounded card (the item and level thumbnails), with a soft inner frame.
void drawCard(cairo_t* cr, double x, double y, double w, double h, Color base);

}  // namespace assets
