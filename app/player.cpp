#include "player.h"

#include <cstdio>

#include "command_line.h"

namespace player {

int runPlayer(const std::vector<std::string>& arguments) {
    CommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "shellora: %s\n", commandLine.error.c_str());
        return 2;
    }
    if (commandLine.options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (commandLine.options.version) {
        std::printf("shellora %s\n", SHELLORA_VERSION);
        return 0;
    }
    return 0;
}

}  // namespace player
