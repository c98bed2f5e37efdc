// The player's frame step: headless runs advance the clock by exactly this much a frame, as
// the game asks of its engine (60 frames a second).
#pragma once

namespace player {

constexpr double kFrameStep = 1.0 / 60.0;

}  // namespace player
