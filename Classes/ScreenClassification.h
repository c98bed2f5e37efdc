// The screen classification: the physical frame start-up found, the device class of a few
// listed phones, and the tall-screen layout that start-up then selects on every device anyway.
#pragma once

#include "base/math.h"

struct ScreenClassification {
    bool isIphone5 = false;  // the tall-screen layout; always on after start-up
    bool isIphone6 = false;  // one of the two large listed phones
    int I5_Width = 0;        // horizontal offset of the settings panel in the tall-screen layout
    int I5_Height = 0;       // vertical offset of the language popup in the tall-screen layout
    // The physical frame, and the size class it falls in (768 x 1024, or 320 x 480 for a listed
    // phone; turned for a landscape frame). Recorded only.
    float GlobalSizeX = 0.0f;
    float GlobalSizeY = 0.0f;
    tide::Size My_ScreenSize{0.0f, 0.0f};
    float BtnScaleY = 1.0f;  // recorded only
};

// What start-up classified; every screen takes its layout from it.
extern ScreenClassification screenClass;

// The offsets of the tall-screen layout (I5_Width, I5_Height).
inline constexpr int kTallScreenOffset = 44;

// Classifies `frame` into screenClass: My_ScreenSize always, and for a listed phone isIphone5,
// isIphone6 and I5_Width, which another frame leaves as they are. Portrait when the frame is
// narrower than it is high; a frame is listed only when both of its dimensions are exactly
// those of a listed phone in that orientation.
void classifyScreen(tide::Size frame);
