// shellora, the desktop player of the game.
#include <string>
#include <vector>

#include "player.h"

int main(int argc, char** argv) { return player::runPlayer(std::vector<std::string>(argv + 1, argv + argc)); }
