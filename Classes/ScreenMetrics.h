// The screen metrics every screen places its nodes by.
//
// Layout is written in a 768 x 1024 portrait design space, origin bottom left, y up, and
// reaches the screen through two multipliers taken from the window size W x H each time
// something is placed:
//
//   PX = W / (W < H ? 768 : 1024)      PY = H / (W > H ? 768 : 1024)
//
// A design position (x, y) goes to (x·PX, y·PY); a sprite that must fill its design size is
// scaled by PX and PY; one that must not be distorted by (PX + PY) / 2. Start-up sets the
// exact-fit design resolution, so the window screens see is 768 x 1024 and both are 1; the
// screens still go through them, so that layout keeps following the window it is given.
#pragma once

#include "base/math.h"

namespace tide {
class Node;
}

// The design space: 768 wide, 1024 high.
inline constexpr float kDesignWidth = 768.0f;
inline constexpr float kDesignHeight = 1024.0f;

float PX();
float PY();

// A design position on the screen: (x·PX, y·PY).
tide::Vec2 designPoint(float x, float y);

// The scale of a sprite that must keep its proportions: (PX + PY) / 2.
float undistortedScale();

// The whole design space on the screen, in whole points: the spa's snapshot of the face takes
// this.
int designPixelsWide();
int designPixelsHigh();

// The tall-screen layout, which start-up always selects: every screen squashes its layer
// vertically by a factor of its own (0.7 for the menus, 0.8 for the spa and the studio, 0.85
// for the wardrobe; the hair salon squashes only its character) and stretches its full-screen
// background back over it. The factors were made for a 16:9 portrait screen, where exact fit
// stretches the design space vertically by 4/3 and the factor undoes most of that.
//
// On a screen of another shape the same picture is kept, drawn at the size that fits the
// screen: exact fit stretches the design space there by (H / 1024) / (W / 768) rather than 4/3,
// and the layer is squashed or narrowed (about its centre) by 16:9's stretch over this
// screen's, (16 / 9)·W / H for a frame of W x H pixels. On a taller screen (1080 x 2400: 0.8)
// that squashes it further; on a wider one (768 x 1024: 4/3) it keeps its factor and is
// narrowed by the inverse (0.75) instead, so that nothing of the layout leaves the screen.
// Full-screen backgrounds are stretched back over the layer by as much, so they still cover
// the screen. On 1080 x 1920 nothing changes.
//
// The narrowing (x) and squashing (y) this screen's shape adds to every tall-screen layer.
tide::Vec2 tallScreenSqueeze();

// The tall-screen layout of a screen: `layer` squashed by `factor`, its 16:9 vertical scale,
// and the squeeze of this screen's shape; its full-screen `background` (a child of it, already
// scaled to the design space) given `backgroundScaleY` times the design space's vertical scale,
// as on 16:9 (0.7 × 1.45 = 1.015 on the menus), and stretched back over the squeeze.
void squashForTallScreen(tide::Node* layer, float factor, tide::Node* background, float backgroundScaleY);

// The horizontal scale factor of some menu buttons, and the vertical offset of the main menu's
// title and bottom row: part of their formulas, and never anything but 1 and 0.
inline constexpr float scaleX = 1.0f;
inline constexpr float Position_Y = 0.0f;

// The main menu's and level selection's.
inline constexpr float kTallScreenLayerScaleY = 0.7f;
inline constexpr float kTallScreenBackgroundScaleY = 1.45f;
