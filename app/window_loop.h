// The run in a window: a resizable window of a phone's shape (9:19.5), sized to fit the screen
// (or --frame points). The game keeps the shape the window had when it opened (a 9:16
// portrait in a landscape one) and is shown as large as the window allows, with bars where
// the window is wider or taller than it.
// The mouse and a touch screen are the one finger, Escape and Backspace the back key (on the
// main menu it leaves the game, which closes the window); F11 goes full screen and back; P or
// Pause pauses the game until pressed again. A window minimised or left for another sends the
// app to the background, and coming back to it brings the app to the foreground. The clock
// follows real time, except while recording (--record), when each frame is a 1/60 s step.
#pragma once

#include "command_line.h"
#include "game_session.h"
#include "trace.h"

namespace player {

// Plays the session until it ends or the window is closed; `session` comes with everything
// but the frame. Returns the exit status.
int runWindow(const PlayerOptions& options, SessionSetup session, Trace& trace);

}  // namespace player
