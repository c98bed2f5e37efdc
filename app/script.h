// The input script of the player: what a person would do, one command a line, at simulated
// times. Positions are in design units (768 x 1024, origin bottom left).
//
//   wait S                    let S seconds pass
//   tap X Y                   a touch down and, one frame later, up
//   down X Y | move X Y | up X Y
//   drag X1 Y1 X2 Y2 S [N]    down, N moves evenly over S seconds, up (N: about one a frame)
//   key back                  the back key
//   background | foreground   the app leaves for the background and comes back
//   host NAME [ARG]           a callback from the host, with an optional text argument
//   screenshot FILE           the next frame drawn, as a PNG
//   quit                      end the run here
//
// A word starting with '#' begins a comment. FILE and ARG are the rest of the line, or a
// double-quoted text ("a \"b\" #1.png") when they hold a '#' or must keep outer spaces; in
// it \" \\ \n \t \r and \xHH (any byte) stand for what they name, and any other backslash
// is itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace player {

enum class ScriptVerb { Wait, Tap, Down, Move, Up, Drag, KeyBack, Background, Foreground, Host, Screenshot, Quit };

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Wait;
    int line = 0;              // 1-based, in the script file
    tide::Vec2 at;             // tap, down, move, up; where a drag starts
    tide::Vec2 to;             // where a drag ends
    double seconds = 0.0;      // wait, drag
    int moves = 0;             // drag
    std::string text;          // host name, screenshot file
    std::string argument;      // host argument
};

struct ScriptLineResult {
    std::optional<ScriptCommand> command;  // nothing for a blank or comment line
    std::string error;                     // set when the line is not a command
};

// Reads one line (without its line break). `line` is only stored in the command.
ScriptLineResult parseScriptLine(std::string_view text, int line = 0);

struct Script {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: why", for the first bad line; empty when all are good
};

Script parseScript(std::string_view text);

// The number of moves a drag makes when the script does not say: about one every frame.
int defaultDragMoves(double seconds);

// The most moves a drag of `seconds` may ask for: a touch screen reports a finger's moves a
// few times a frame at most (about a thousand a second on the fastest), and a drag is played
// frame by frame, so more than kMostMovesPerFrame in each frame it lasts is no drag a device
// makes. A drag never makes more than kMostDragMoves.
constexpr int kMostMovesPerFrame = 16;
constexpr int kMostDragMoves = 100000;
int mostDragMoves(double seconds);

// FILE or ARG written so that a script reads it back as it is: the text itself where it can
// stand as the rest of a line, else quoted, with escapes for quotes, backslashes, control
// characters and every byte that is not part of valid UTF-8 (so the line stays text).
std::string scriptText(std::string_view text);

}  // namespace player
