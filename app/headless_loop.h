// The headless run: no display, drawing on EGL's surfaceless platform into a frame of the
// device's size (768 x 1024 unless --frame says otherwise), the clock stepped a fixed 1/60 s a
// frame as fast as the machine goes, sound mixed by SDL_mixer on its dummy driver (or silent).
#pragma once

#include "command_line.h"
#include "game_session.h"
#include "trace.h"

namespace player {

// Plays the session to its end; `session` comes with everything but the frame. Returns the
// exit status.
int runHeadless(const PlayerOptions& options, SessionSetup session, Trace& trace);

}  // namespace player
