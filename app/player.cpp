#include "player.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "command_line.h"
#include "headless_loop.h"
#include "window_loop.h"

namespace player {

namespace {

constexpr int kUsageError = 2;

int usageError(const std::string& message) {
    std::fprintf(stderr, "shellora: %s\n", message.c_str());
    return kUsageError;
}

// Reads and checks the whole script before anything runs, so that a typo on its last line
// stops the run at once rather than after minutes of play.
bool readScript(const std::string& file, std::vector<ScriptCommand>& commands, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script \"" + file + "\"";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Script script = parseScript(text.str());
    if (!script.error.empty()) {
        error = "script \"" + file + "\", " + script.error;
        return false;
    }
    commands = std::move(script.commands);
    return true;
}

std::string deviceLanguage(const PlayerOptions& options) {
    if (!options.deviceLanguage.empty()) return options.deviceLanguage;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return localeLanguage(locale);
    }
    return "en";
}

}  // namespace

int runPlayer(const std::vector<std::string>& arguments) {
    CommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.error.empty()) return usageError(commandLine.error);
    const PlayerOptions& options = commandLine.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("shellora %s\n", SHELLORA_VERSION);
        return 0;
    }
    if (options.headless && options.scriptFile.empty() && !options.monkeySeed && !options.frames && !options.seconds) {
        return usageError("--headless needs --script, --monkey, --frames or --seconds to know when to stop");
    }

    SessionSetup session;
    session.deviceLanguage = deviceLanguage(options);
    session.frames = options.frames;
    session.seconds = options.seconds;
    // A monkey run is played again from its seed alone.
    session.seed = options.seed ? *options.seed : options.monkeySeed ? *options.monkeySeed : std::random_device{}();
    if (options.monkeySeed) {
        session.monkey = MonkeySetup{*options.monkeySeed, options.monkeyEvents.value_or(kDefaultMonkeyEvents)};
    }
    if (!options.scriptFile.empty()) {
        std::string error;
        if (!readScript(options.scriptFile, session.script.emplace(), error)) return usageError(error);
    }

    std::unique_ptr<Trace> trace = std::make_unique<Trace>();
    if (!options.traceFile.empty()) {
        std::string error;
        trace = Trace::open(options.traceFile, error);
        if (!trace) return usageError(error);
    }
    return options.headless ? runHeadless(options, std::move(session), *trace)
                            : runWindow(options, std::move(session), *trace);
}

}  // namespace player
