/*
 * Turns the argument list into a PlayerOptions by looking up each option's name in a table whose
 * rows either set a flag or hand a value to a reader. A reader checks the text, stores what it
 * means in the options and returns an empty string, or returns a message, which ends the parse.
 * Rules that span several options wait until the loop is over, so the order of the arguments makes
 * no difference to them. The help text and the reduction of a locale name to a language stand
 * apart from this path.
 */
#include "command_line.h"

#include <cctype>
#include <functional>
#include <string_view>

#include "log_output.h"
#include "number_text.h"

namespace player {

namespace {

// Both sides of a frame are held to this before readFrame narrows them to int. The message there
// spells the number out again, so the two change together.
constexpr int kLargestFrame = 16384;

// The cast keeps a byte above 127 from reaching isalpha as a negative number, which is undefined
// behaviour where char is signed.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

using ValueReader = std::function<std::string(PlayerOptions&, const std::string& value)>;

// One row of the table, with exactly one of read and set filled. parseCommandLine takes a null
// read to mean a flag and calls set without testing it, so a row with neither would throw
// std::bad_function_call.
struct Option {
    std::string_view name;
    ValueReader read;  // null for a flag
    std::function<void(PlayerOptions&)> set;  // for a flag
};

// Splits at the first 'x', so 768x1024 gives "768" and "1024". Without an 'x' the whole text is
// read as the width and the height stays empty, so "768" alone is refused.
std::string readFrame(PlayerOptions& options, const std::string& value) {
    std::size_t x = value.find('x');
    std::optional<long long> width = parseWholeNumber(std::string_view(value).substr(0, x));
    std::optional<long long> height;
    if (x != std::string::npos) height = parseWholeNumber(std::string_view(value).substr(x + 1));
    // The empty tests stand first because reading an empty optional is undefined. The range is
    // checked on the long long values, so an oversized number is refused instead of being cut down
    // by the casts below.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestFrame || *height > kLargestFrame) {
        return "--frame wants WIDTHxHEIGHT in points from 1 to 16384, such as 768x1024, not \"" + value + "\"";
    }
    options.frameWidth = static_cast<int>(*width);
    options.frameHeight = static_cast<int>(*height);
    return {};
}

std::string readLanguage(PlayerOptions& options, const std::string& value) {
    // The length is tested first so that both indexes exist. The code is then kept in the case it
    // was typed in.
    if (value.size() != 2 || !isLetter(value[0]) || !isLetter(value[1])) {
        return "--device-language wants a two-letter language code such as en or de, not \"" + value + "\"";
    }
    options.deviceLanguage = value;
    return {};
}

// A seed: any whole number of 0 or more.
ValueReader seedInto(std::optional<uint64_t> PlayerOptions::*field, std::string_view name) {
    // The pointer to member lets one reader serve both --seed and --monkey. The captures are by
    // value because the lambda lives on in the static table after this call; name views a string
    // literal, which lasts as long as the program.
    return [field, name](PlayerOptions& options, const std::string& value) -> std::string {
        std::optional<long long> seed = parseWholeNumber(value);
        // Negative numbers must go before the cast to uint64_t, which would turn -1 into
        // 18446744073709551615.
        if (!seed || *seed < 0) return std::string(name) + " wants a whole number of 0 or more, not \"" + value + "\"";
        options.*field = static_cast<uint64_t>(*seed);
        return {};
    };
}

// A count of `what` (frames, events): a whole number of 1 or more.
ValueReader countInto(std::optional<long long> PlayerOptions::*field, std::string_view name, std::string_view what) {
    // `what` only words the message: "--frames 0" gives "--frames wants a number of frames of 1 or
    // more, not "0"".
    return [field, name, what](PlayerOptions& options, const std::string& value) -> std::string {
        std::optional<long long> count = parseWholeNumber(value);
        if (!count || *count < 1) {
            return std::string(name) + " wants a number of " + std::string(what) + " of 1 or more, not \"" + value +
                   "\"";
        }
        options.*field = *count;
        return {};
    };
}

std::string readSeconds(PlayerOptions& options, const std::string& value) {
    std::optional<double> seconds = parseDecimal(value);
    // 0 is refused here along with the negative numbers, while a seed of 0 is valid.
    if (!seconds || *seconds <= 0.0) return "--seconds wants a time in seconds above 0, not \"" + value + "\"";
    options.seconds = *seconds;
    return {};
}

std::string readLogLevel(PlayerOptions& options, const std::string& value) {
    // Stored before it is tested, so an unknown name also clears the level of an earlier
    // --log-level; the message returned then fails the parse anyway.
    options.logLevel = logLevelNamed(value);
    if (!options.logLevel) return "--log-level wants debug, info, warning or error, not \"" + value + "\"";
    return {};
}

ValueReader pathInto(std::string PlayerOptions::*field, std::string_view name) {
    return [field, name](PlayerOptions& options, const std::string& value) -> std::string {
        // An empty path field in PlayerOptions means the option was not given, so "--trace=" would
        // otherwise pass silently for no trace. Whether the path exists is not looked at here.
        if (value.empty()) return std::string(name) + " wants a file or folder name";
        options.*field = value;
        return {};
    };
}

// The table is built on the first call and is const from then on, so the pointers optionNamed
// returns into it stay valid until the program ends. A new option needs a row here and its own
// lines in usageText, which is not made from the table.
const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--headless", nullptr, [](PlayerOptions& o) { o.headless = true; }},
        {"--script", pathInto(&PlayerOptions::scriptFile, "--script"), nullptr},
        {"--trace", pathInto(&PlayerOptions::traceFile, "--trace"), nullptr},
        {"--record", pathInto(&PlayerOptions::recordFile, "--record"), nullptr},
        {"--data", pathInto(&PlayerOptions::dataFolder, "--data"), nullptr},
        {"--assets", pathInto(&PlayerOptions::assetFolder, "--assets"), nullptr},
        {"--frame", readFrame, nullptr},
        {"--device-language", readLanguage, nullptr},
        {"--seed", seedInto(&PlayerOptions::seed, "--seed"), nullptr},
        {"--frames", countInto(&PlayerOptions::frames, "--frames", "frames"), nullptr},
        {"--seconds", readSeconds, nullptr},
        {"--monkey", seedInto(&PlayerOptions::monkeySeed, "--monkey"), nullptr},
        {"--events", countInto(&PlayerOptions::monkeyEvents, "--events", "events"), nullptr},
        {"--fps", nullptr, [](PlayerOptions& o) { o.showFrameRate = true; }},
        {"--progress", nullptr, [](PlayerOptions& o) { o.progress = true; }},
        {"--log-level", readLogLevel, nullptr},
        {"--help", nullptr, [](PlayerOptions& o) { o.help = true; }},
        {"--version", nullptr, [](PlayerOptions& o) { o.version = true; }},
    };
    return table;
}

// Names are compared whole and in their exact case, so "--fram" does not stand for --frame.
// Returns null when no row matches.
const Option* optionNamed(std::string_view name) {
    for (const Option& option : options()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Works on the finished options, so "--events 5 --monkey 1" passes as well as the other order. The
// seed is tested for being present, not for its value, so --monkey 0 counts as given. Only the
// first conflict found is reported.
std::string conflictOf(const PlayerOptions& options) {
    if (options.monkeySeed && !options.scriptFile.empty()) {
        return "--monkey and --script both give the input; choose one";
    }
    if (!options.monkeySeed && options.monkeyEvents) return "--events counts the events of --monkey";
    if (!options.monkeySeed && options.progress) return "--progress tells how far --monkey is";
    return {};
}

}  // namespace

// Stops at the first error but still returns the options read up to there, so a caller has to look
// at error before using them. An option given twice keeps its last value: "--seed 1 --seed 2"
// leaves 2.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        std::size_t equals = argument.find('=');
        // Only the first '=' splits, so "--script=a=b" has the value "a=b". Without one, find
        // returns npos and substr takes the whole argument as the name.
        std::string name = argument.substr(0, equals);
        const Option* option = argument.starts_with("--") ? optionNamed(name) : nullptr;
        if (!option) {
            result.error = "unknown option \"" + argument + "\" (see --help)";
        } else if (!option->read) {
            if (equals != std::string::npos) result.error = name + " takes no value";
            else option->set(result.options);
        } else if (equals != std::string::npos) {
            result.error = option->read(result.options, argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like and moves i past it, so that it is
            // not read again as an option: "--seed -1" reaches the seed reader, which refuses it.
            result.error = option->read(result.options, arguments[++i]);
        } else {
            result.error = name + " needs a value (see --help)";
        }
    }
    // Skipped after an error, so that the first message is not overwritten by an empty or a later
    // one.
    if (result.error.empty()) result.error = conflictOf(result.options);
    return result;
}

// Written by hand, so the numbers in it do not follow the code: the 10000 events repeat
// kDefaultMonkeyEvents and must change with it.
std::string usageText() {
    return "Usage: shellora [options]\n"
           "Plays Shellora in a window, or with --headless without a display.\n"
           "\n"
           "  --headless             run without a display (EGL), a fixed 1/60 s a frame, as fast\n"
           "                         as it goes; needs --script, --monkey, --frames or\n"
           "                         --seconds to stop\n"
           "  --script FILE          replay the input in FILE at simulated times\n"
           "  --trace FILE           write what happens as JSON lines to FILE\n"
           "  --record FILE          write what is played (touches, keys, trips to the\n"
           "                         background, host callbacks) as a script that --script\n"
           "                         plays back to the same trace; the window's clock then\n"
           "                         steps 1/60 s a frame\n"
           "  --data DIR             the writable folder (settings, saved pictures)\n"
           "                         (default: $XDG_DATA_HOME/shellora)\n"
           "  --assets DIR           the asset folder (default: the build's generated assets)\n"
           "  --frame WxH            the device's window size in points (default: 768x1024\n"
           "                         headless, a 9:19.5 window fitting the screen otherwise;\n"
           "                         a landscape frame shows the game as a 9:16 portrait)\n"
           "  --device-language CODE the language the device reports (default: from $LANG)\n"
           "  --seed N               the seed of all randomness (default: a new one, logged)\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop once S simulated seconds have passed\n"
           "  --monkey SEED          play a repeatable stream of random taps, drags, back keys,\n"
           "                         trips to the background and host callbacks, then report\n"
           "                         the screens and tools reached and the memory held\n"
           "  --events N             how many events the monkey sends (default 10000)\n"
           "  --fps                  show the frame rate and draw calls over the game\n"
           "  --progress             the monkey's progress every few seconds on stderr (the\n"
           "                         default when stderr is a terminal)\n"
           "  --log-level LEVEL      what stderr shows: debug, info, warning or error (default:\n"
           "                         $SHELLORA_LOG_LEVEL, else warning; at warning and error\n"
           "                         each line once, and at the end those that came again)\n"
           "  --help                 show this text\n"
           "  --version              show the version\n"
           "\n"
           "Script commands, one a line, positions in design units (768 x 1024, origin bottom\n"
           "left), '#' starts a comment:\n"
           "  wait S | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 S [N]\n"
           "  key back | background | foreground | host NAME [ARG] | screenshot FILE | quit\n"
           "\n"
           "Keys in the window: Escape or Backspace is the back key (on the main menu it leaves\n"
           "the game), F11 full screen and back, P or Pause pauses and plays on.\n";
}

std::string localeLanguage(const std::string& locale) {
    // The sizes are tested before the characters they guard. The third character must not be a
    // letter: "de_DE.UTF-8" passes with '_' and gives "de", while "POSIX" fails on its 'S'.
    bool twoLetters = locale.size() >= 2 && isLetter(locale[0]) && isLetter(locale[1]) &&
                      (locale.size() == 2 || !isLetter(locale[2]));
    if (!twoLetters) return "en";  // also "C" and "POSIX"
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
}

}  // namespace player
