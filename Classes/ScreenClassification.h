// The device class of the screen, from its physical frame: My_ScreenSize, and for the frames
// of a few listed phones isIphone5, isIphone6 and I5_Width. Start-up then selects the
// tall-screen layout on every device anyway; the classification is kept as a record.
#pragma once

#include "base/math.h"

// The offsets of the tall-screen layout (I5_Width, I5_Height).
inline constexpr int kTallScreenOffset = 44;

// Portrait when the frame is narrower than it is high; a frame is listed only when both of
// its dimensions are exactly those of a listed phone in that orientation.
void classifyScreen(tide::Size frame);
