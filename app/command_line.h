// The options of the player, read from its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"

namespace player {

constexpr long long kDefaultMonkeyEvents = 10000;

struct PlayerOptions {
    bool headless = false;
    std::string scriptFile;      // empty: no script
    std::string traceFile;       // empty: no trace
    std::string recordFile;      // empty: what is played is not recorded
    std::string dataFolder;      // empty: the user's data folder for the game
    std::string assetFolder;     // empty: the asset folder of the build the program belongs to
    std::optional<int> frameWidth, frameHeight;  // the device's window in points
    std::string deviceLanguage;  // empty: the language of the desktop's locale
    std::optional<uint64_t> seed;
    std::optional<long long> frames;  // stop after this many frames
    std::optional<double> seconds;    // stop once this much simulated time has passed
    std::optional<uint64_t> monkeySeed;     // play a seeded stream of random input instead of a script
    std::optional<long long> monkeyEvents;  // how many events the monkey sends (kDefaultMonkeyEvents)
    bool progress = false;                  // progress lines even when stderr is not a terminal
    bool showFrameRate = false;             // the engine's frame-rate overlay
    std::optional<tide::LogLevel> logLevel;  // what stderr shows; unset: $SHELLORA_LOG_LEVEL, or warnings
    bool help = false;
    bool version = false;
};

struct CommandLine {
    PlayerOptions options;
    std::string error;  // what is wrong with the command line; empty when it is good
};

// Reads the arguments after the program name. "--name value" and "--name=value" both work.
// Options that cannot go together (--monkey and --script, --events without --monkey) are an
// error too.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();

// The two-letter language of a locale name such as "de_DE.UTF-8"; "en" for "C", "POSIX",
// an empty name or one that does not start with a two-letter language code.
std::string localeLanguage(const std::string& locale);

}  // namespace player
