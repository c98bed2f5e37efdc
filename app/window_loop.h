// The run in a window: a resizable window of the 3:4 portrait shape, sized to fit the screen
// (or --frame points), showing the whole design space stretched to whatever size it has.
// The mouse and a touch screen are the one finger, Escape and Backspace the back key; a
// window minimised or left for another sends the app to the background, and coming back to it
// brings the app to the foreground. The clock follows real time.
#pragma once

#include "command_line.h"
#include "game_session.h"
#include "trace.h"

namespace player {

// Plays the session until it ends or the window is closed; `session` comes with everything
// but the frame. Returns the exit status.
int runWindow(const PlayerOptions& options, SessionSetup session, Trace& trace);

}  // namespace player
