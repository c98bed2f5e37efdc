#include "player.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

#include "base/utf8.h"
#include "command_line.h"
#include "game_entry.h"
#include "headless_loop.h"
#include "log_output.h"
#include "platform/file_path.h"
#include "scratch_folder.h"
#include "window_loop.h"

namespace player {

namespace {

constexpr int kUsageError = 2;

// A script is a few thousand lines at most; one of megabytes is no script a person wrote.
constexpr std::size_t kLargestScript = 4u << 20;

// The message may quote what the user gave (a script's line, a file name), bytes and all.
int usageError(const std::string& message) {
    std::fprintf(stderr, "shellora: %s\n", tide::printableText(message).c_str());
    return kUsageError;
}

// The whole script file, or nothing with `error` saying why. A folder is no script, even
// where reading one gives an empty text.
std::optional<std::string> readScriptText(const std::string& file, std::string& error) {
    std::string why;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        why = "it is a folder";
    }
    std::string text;
    char buffer[64 * 1024];
    while (why.empty()) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno != EINTR) why = std::strerror(errno);
            continue;
        }
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > kLargestScript) why = "it is larger than 4 MB";
    }
    if (fd >= 0) ::close(fd);
    if (why.empty()) return text;
    error = "cannot read the script \"" + file + "\": " + why;
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// "line N: why" for the first host command naming a callback the game does not answer.
std::string unknownCallbackIn(const std::vector<ScriptCommand>& commands) {
    std::vector<std::string> known = hostCallbackNames();
    for (const ScriptCommand& command : commands) {
        if (command.verb != ScriptVerb::Host || std::count(known.begin(), known.end(), command.text)) continue;
        return "line " + std::to_string(command.line) + ": the game answers no host callback \"" + command.text +
               "\" (it answers " + joined(known) + ")";
    }
    return {};
}

// Reads and checks the whole script before anything runs, so that a typo on its last line
// stops the run at once rather than after minutes of play.
bool readScript(const std::string& file, std::vector<ScriptCommand>& commands, std::string& error) {
    std::optional<std::string> text = readScriptText(file, error);
    if (!text) return false;
    Script script = parseScript(*text);
    if (script.error.empty()) script.error = unknownCallbackIn(script.commands);
    if (!script.error.empty()) {
        error = "script \"" + file + "\", " + script.error;
        return false;
    }
    commands = std::move(script.commands);
    return true;
}

// Why `folder` can hold no assets, or "" when it may.
std::string assetFolderError(const std::string& folder) {
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return "--assets: cannot open the folder \"" + folder + "\": " + std::strerror(errno);
    bool empty = true;
    while (const dirent* entry = ::readdir(entries)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(entries);
    return empty ? "--assets: the folder \"" + folder + "\" holds no assets" : "";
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
    if (!options.assetFolder.empty()) {
        if (std::string error = assetFolderError(options.assetFolder); !error.empty()) return usageError(error);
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
    if (!trace->writeError().empty()) {
        std::fprintf(stderr, "shellora: %s\n", tide::printableText(trace->writeError()).c_str());
        if (status == 0) status = 1;
    }
    if (scratch && status != 0) {
        scratch->keep();
        std::fprintf(stderr, "monkey: the data folder %s is kept\n", scratch->path().c_str());
    }
    return status;
}

}  // namespace player
