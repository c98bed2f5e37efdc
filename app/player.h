// The player program: reads its command line, sets up the platform and runs the game in a
// window or headless until the run is over.
#pragma once

#include <string>
#include <vector>

namespace player {

// Runs the player with the arguments after the program name; returns the exit status.
int runPlayer(const std::vector<std::string>& arguments);

}  // namespace player
