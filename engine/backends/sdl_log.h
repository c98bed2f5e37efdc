// SDL's own log, and that of the ALSA library SDL's sound opens, go to the engine's log at the
// debug level instead of straight to stderr: a machine with no sound card otherwise prints a
// screenful of ALSA's configuration errors before the game says, once, that it plays silently.
#pragma once

namespace tide {

// Call before SDL's audio or video starts. Safe to call again.
void routeSdlLogToEngineLog();

}  // namespace tide
