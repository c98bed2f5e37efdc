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

float PX();
float PY();

// A design position on the screen: (x·PX, y·PY).
tide::Vec2 designPoint(float x, float y);

// The scale of a sprite that must keep its proportions: (PX + PY) / 2.
float undistortedScale();

// The tall-screen layout of the main menu and level selection, which start-up always
// selects: the whole screen layer is squashed vertically about its centre and its
// full-screen background stretched back so it still covers the screen (0.7 × 1.45 = 1.015).
inline constexpr float kTallScreenLayerScaleY = 0.7f;
inline constexpr float kTallScreenBackgroundScaleY = 1.45f;
