#include "player.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "command_line.h"
#include "headless_loop.h"
#include "log_output.h"
#include "platform/file_path.h"
#include "scratch_folder.h"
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

// The command line's level, else the environment's, else the quiet default.
tide::LogLevel logLevelOf(const PlayerOptions& options, std::string& complaint) {
    if (options.logLevel) return *options.logLevel;
    const char* variable = std::getenv("SHELLORA_LOG_LEVEL");
    if (!variable || !*variable) return LogOutput::kDefaultLevel;
    if (std::optional<tide::LogLevel> level = logLevelNamed(variable)) return *level;
    complaint = std::string("SHELLORA_LOG_LEVEL \"") + variable +
                "\" is not debug, info, warning or error; showing warnings and errors";
    return LogOutput::kDefaultLevel;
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
    PlayerOptions options = commandLine.options;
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

    // The monkey leaves the user's settings and pictures alone: a seed plays the same stream
    // only from the same start, and a long run shares hundreds of pictures.
    std::unique_ptr<ScratchFolder> scratch;
    if (options.monkeySeed) {
        if (options.dataFolder.empty()) {
            std::string error;
            scratch = ScratchFolder::create("shellora-monkey", error);
            if (!scratch) {
                std::fprintf(stderr, "shellora: %s\n", error.c_str());
                return 1;
            }
            options.dataFolder = scratch->path();
        }
        session.sharedFolder = tide::joinPath(options.dataFolder, "shared");
        session.progress = options.progress || ::isatty(STDERR_FILENO);
        std::fprintf(stderr, "monkey: plays on %s data folder %s%s; shared pictures go into its shared/\n",
                     scratch ? "a fresh" : "the", options.dataFolder.c_str(),
                     scratch ? " (removed after a run that passes)" : "");
    }

    std::unique_ptr<Trace> trace = std::make_unique<Trace>();
    if (!options.traceFile.empty()) {
        std::string error;
        trace = Trace::open(options.traceFile, error);
        if (!trace) return usageError(error);
    }
    if (!options.recordFile.empty()) {
        std::string error;
        session.recorder = InputRecorder::open(options.recordFile, error);
        if (!session.recorder) return usageError(error);
    }
    session.showFrameRate = options.showFrameRate;
    std::string complaint;
    LogOutput log(logLevelOf(options, complaint), stderr, *trace);
    if (!complaint.empty()) tide::logMessage(tide::LogLevel::Warning, "player", "%s", complaint.c_str());
    int status = options.headless ? runHeadless(options, std::move(session), *trace)
                                  : runWindow(options, std::move(session), *trace);
    if (scratch && status != 0) {
        scratch->keep();
        std::fprintf(stderr, "monkey: the data folder %s is kept\n", scratch->path().c_str());
    }
    return status;
}

}  // namespace player
