/*
 * Turns script text into a list of commands, and turns single texts back into a form the parser
 * can read. parseScript cuts the text into lines and gives each to parseScriptLine, which looks up
 * the verb and lets readArguments take the values that verb needs. The word and number readers
 * consume one shared line from left to right, so values must be asked for in the order they are
 * written. Errors travel through one shared string: once it is set, later number reads do nothing,
 * and the first bad line ends the parse.
 */
#include "script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/utf8.h"
#include "frame_step.h"
#include "number_text.h"

namespace player {

namespace {

// Counting '\r' as a blank lets lines that end in "\r\n" parse like those that end in "\n".
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Walks the words of one line; a word that starts with '#' ends it.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    // A '#' inside a word belongs to it: "a#b" is one word, while "a #b" gives "a" and then
    // nothing.
    std::optional<std::string_view> word() {
        skipBlanks();
        if (atEnd()) return std::nullopt;
        std::size_t end = 0;
        while (end < rest_.size() && !isBlank(rest_[end])) ++end;
        std::string_view found = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return found;
    }

    // Also drops leading blanks, so after a false result the front of rest_ is the first character
    // of a word or text.
    bool atEnd() {
        skipBlanks();
        return rest_.empty() || rest_.front() == '#';
    }

    // The rest of the line as one text: a double-quoted text with \" and \\ escapes, or the
    // words up to a comment with the blanks around them trimmed. Empty when nothing is left;
    // sets `error` for an unfinished quote or words after the closing one.
    std::string text(std::string& error) {
        if (atEnd()) return {};
        return rest_.front() == '"' ? quoted(error) : unquoted();
    }

private:
    void skipBlanks() {
        while (!rest_.empty() && isBlank(rest_.front())) rest_.remove_prefix(1);
    }

    // Expects rest_ to begin with the opening quote, which is why the scan starts at 1.
    std::string quoted(std::string& error) {
        std::string value;
        for (std::size_t i = 1; i < rest_.size(); ++i) {
            char c = rest_[i];
            if (std::optional<std::size_t> length = escapeAt(i, value)) {
                // The loop's own ++i covers the last character: a two-character escape at 5 moves
                // i to 6 here, and the scan goes on at 7.
                i += *length - 1;
            } else if (c == '"') {
                rest_.remove_prefix(i + 1);
                // Blanks and a comment may follow the closing quote.
                if (!atEnd()) error = "unexpected text after the closing quote";
                return value;
            } else {
                value += c;
            }
        }
        error = "the quoted text has no closing quote";
        return {};
    }

    // Reads the escape at rest_[i] ("\\\"", "\\\\", "\\n", "\\t", "\\r" or "\\xHH" for any byte)
    // into `value` and gives its length; nothing where no escape starts, and then a backslash
    // is itself.
    std::optional<std::size_t> escapeAt(std::size_t i, std::string& value) const {
        if (rest_[i] != '\\' || i + 1 >= rest_.size()) return std::nullopt;
        switch (rest_[i + 1]) {
            case '"':
            case '\\': value += rest_[i + 1]; return 2;
            case 'n': value += '\n'; return 2;
            case 't': value += '\t'; return 2;
            case 'r': value += '\r'; return 2;
            case 'x': {
                // Both hex digits must lie within the line before either is read. "\x41" gives 4 *
                // 16 + 1 = 65, the letter A.
                int high = i + 3 < rest_.size() ? hexDigit(rest_[i + 2]) : -1;
                int low = high >= 0 ? hexDigit(rest_[i + 3]) : -1;
                // Nothing has been added to the value yet, so the caller can take the backslash
                // literally and read the following characters as ordinary ones.
                if (low < 0) return std::nullopt;
                value += static_cast<char>(high * 16 + low);
                return 4;
            }
            default: return std::nullopt;
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Backslashes have no special meaning here. A '#' ends the text only after a blank, so
    // "shot#1.png # first" gives "shot#1.png".
    std::string unquoted() {
        std::size_t end = 0;
        while (end < rest_.size() && !(end > 0 && rest_[end] == '#' && isBlank(rest_[end - 1]))) ++end;
        std::string_view value = rest_.substr(0, end);
        while (!value.empty() && isBlank(value.back())) value.remove_suffix(1);
        // Drops the comment along with the text, so the check for surplus values in readArguments
        // finds the line at its end.
        rest_ = {};
        return std::string(value);
    }

    std::string_view rest_;
};

struct VerbName {
    std::string_view name;
    ScriptVerb verb;
};

// "key" maps straight to KeyBack because readArguments accepts no key but "back".
constexpr VerbName kVerbs[] = {
    {"wait", ScriptVerb::Wait},
    {"tap", ScriptVerb::Tap},
    {"down", ScriptVerb::Down},
    {"move", ScriptVerb::Move},
    {"up", ScriptVerb::Up},
    {"drag", ScriptVerb::Drag},
    {"key", ScriptVerb::KeyBack},
    {"background", ScriptVerb::Background},
    {"foreground", ScriptVerb::Foreground},
    {"host", ScriptVerb::Host},
    {"screenshot", ScriptVerb::Screenshot},
    {"quit", ScriptVerb::Quit},
};

std::optional<ScriptVerb> verbNamed(std::string_view name) {
    for (const VerbName& entry : kVerbs) {
        if (entry.name == name) return entry.verb;
    }
    return std::nullopt;
}

// Reads the numbers a command takes, in order; `error` says which one is missing or bad.
class NumberReader {
public:
    NumberReader(LineReader& line, std::string_view command, std::string& error)
        : line_(line), command_(command), error_(error) {}

    double next(std::string_view what) {
        // The first error sticks and further calls take no words, so a caller can ask for several
        // numbers in a row and check once afterwards.
        if (!error_.empty()) return 0.0;
        std::optional<std::string_view> word = line_.word();
        if (!word) {
            error_ = std::string(command_) + " needs " + std::string(what);
            return 0.0;
        }
        std::optional<double> value = parseDecimal(*word);
        if (!value) {
            error_ = std::string(command_) + ": " + std::string(what) + " \"" + std::string(*word) +
                     "\" is not a number";
            return 0.0;
        }
        return *value;
    }

    // A position may lie off the screen (a finger sliding out), but not beyond all reason.
    tide::Vec2 point(std::string_view xName, std::string_view yName) {
        double x = coordinate(xName);
        double y = coordinate(yName);
        return {static_cast<float>(x), static_cast<float>(y)};
    }

private:
    static constexpr double kFarthest = 100000.0;

    double coordinate(std::string_view what) {
        double value = next(what);
        // The limit holds in both directions and includes its end: -100000 passes, 100000.5 does
        // not.
        if (error_.empty() && std::fabs(value) > kFarthest) {
            error_ = std::string(command_) + ": " + std::string(what) +
                     " lies more than 100000 design units off the screen";
        }
        return value;
    }

    LineReader& line_;
    std::string_view command_;
    std::string& error_;
};

bool isCallbackName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') return false;
    }
    return true;
}

// The number reader advances the same line, so after the five required numbers the next word is
// the optional N.
void readDrag(LineReader& line, NumberReader& numbers, ScriptCommand& command, std::string& error) {
    command.at = numbers.point("X1", "Y1");
    command.to = numbers.point("X2", "Y2");
    command.seconds = numbers.next("S");
    if (!error.empty()) return;
    if (command.seconds < 0.0) {
        error = "drag cannot last a negative time";
        return;
    }
    // Set first, so that it stands when the line gives no N.
    command.moves = defaultDragMoves(command.seconds);
    if (std::optional<std::string_view> word = line.word()) {
        std::optional<long long> moves = parseWholeNumber(*word);
        int most = mostDragMoves(command.seconds);
        // The range is checked while the count is still a long long, before it is narrowed to int;
        // a count too large for long long arrives here as no value.
        if (!moves || *moves < 1 || *moves > most) {
            error = "drag: N \"" + std::string(*word) + "\" is not a number of moves from 1 to " +
                    std::to_string(most) + " (a touch moves at most " + std::to_string(kMostMovesPerFrame) +
                    " times a frame)";
            return;
        }
        command.moves = static_cast<int>(*moves);
    }
}

void readArguments(LineReader& line, std::string_view name, ScriptCommand& command, std::string& error) {
    NumberReader numbers(line, name, error);
    switch (command.verb) {
        case ScriptVerb::Wait:
            command.seconds = numbers.next("S");
            if (error.empty() && command.seconds < 0.0) error = "wait cannot wait a negative time";
            break;
        case ScriptVerb::Tap:
        case ScriptVerb::Down:
        case ScriptVerb::Move:
        case ScriptVerb::Up:
            command.at = numbers.point("X", "Y");
            break;
        case ScriptVerb::Drag:
            readDrag(line, numbers, command, error);
            break;
        case ScriptVerb::KeyBack: {
            std::optional<std::string_view> key = line.word();
            if (!key) error = "key needs a key name: back";
            else if (*key != "back") error = "unknown key \"" + std::string(*key) + "\" (known: back)";
            break;
        }
        case ScriptVerb::Host: {
            std::optional<std::string_view> callback = line.word();
            if (!callback || !isCallbackName(*callback)) {
                error = "host needs a callback name of letters, digits and '_'";
                break;
            }
            command.text = std::string(*callback);
            // The argument is optional: with nothing left on the line it is an empty text and no
            // error.
            command.argument = line.text(error);
            break;
        }
        case ScriptVerb::Screenshot:
            command.text = line.text(error);
            // An explicit "" is refused here just like a missing name.
            if (error.empty() && command.text.empty()) error = "screenshot needs a file name";
            break;
        case ScriptVerb::Background:
        case ScriptVerb::Foreground:
        case ScriptVerb::Quit:
            break;
    }
    // Runs after each verb, so verbs without arguments, such as quit, refuse extra words too; a
    // trailing comment is allowed.
    if (error.empty() && !line.atEnd()) error = "too many values for " + std::string(name);
}

}  // namespace

// One move per frame, rounded to the nearest: 2.4 frames give 2 moves and a zero duration gives 1.
// The limits are applied to the double, so a huge duration never reaches the cast to int.
int defaultDragMoves(double seconds) {
    double frames = std::round(seconds / kFrameStep);
    return frames < 1.0 ? 1 : frames > kMostDragMoves ? kMostDragMoves : static_cast<int>(frames);
}

int mostDragMoves(double seconds) {
    // A started frame counts whole, so 2.5 frames become 3. The small subtraction keeps rounding
    // noise from adding one: 3.0000001 stays 3 instead of becoming 4. A zero duration still has
    // one frame.
    double frames = std::max(1.0, std::ceil(seconds / kFrameStep - 1e-6));
    double moves = frames * kMostMovesPerFrame;
    return moves > kMostDragMoves ? kMostDragMoves : static_cast<int>(moves);
}

ScriptLineResult parseScriptLine(std::string_view text, int line) {
    ScriptLineResult result;
    LineReader reader(text);
    std::optional<std::string_view> name = reader.word();
    // A blank or comment line gives neither a command nor an error, which parseScript skips while
    // still counting the line.
    if (!name) return result;
    std::optional<ScriptVerb> verb = verbNamed(*name);
    if (!verb) {
        result.error = "unknown command \"" + std::string(*name) + "\"";
        return result;
    }
    ScriptCommand command;
    command.verb = *verb;
    command.line = line;
    readArguments(reader, *name, command, result.error);
    // The command is handed over only when complete, so a result with an error carries no
    // half-filled command.
    if (result.error.empty()) result.command = std::move(command);
    return result;
}

Script parseScript(std::string_view text) {
    // Editors on some systems begin a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Script script;
    int line = 0;
    while (!text.empty()) {
        ++line;
        std::size_t end = text.find('\n');
        std::string_view lineText = text.substr(0, end);
        // Without a final newline the whole remainder is the last line. "a\nb" loses 2 characters,
        // then 1, and a newline at the very end starts no extra line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ScriptLineResult result = parseScriptLine(lineText, line);
        if (!result.error.empty()) {
            // A script with an error holds no commands, not even the good ones before the bad
            // line.
            script.commands.clear();
            script.error = "line " + std::to_string(line) + ": " + result.error;
            return script;
        }
        if (result.command) script.commands.push_back(std::move(*result.command));
    }
    return script;
}

// The counterpart of LineReader::text. It builds the quoted form as it goes and notes whether the
// bare text would read back unchanged; if so, the bare text is returned.
std::string scriptText(std::string_view text) {
    // Unquoted reading would trim outer blanks, take a leading '"' as an opening quote and a
    // leading '#' as a comment. An empty text must be written as "" to be visible at all.
    bool plain = !text.empty() && !isBlank(text.front()) && !isBlank(text.back()) && text.front() != '"' &&
                 text.front() != '#';
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        // Moves i past the character, which is the loop's only advance; start keeps where it
        // began, so a multi-byte character can be copied whole.
        char32_t c = tide::decodeUtf8(text, i);
        char byte = text[start];
        if (c == tide::kNotUtf8 || c < 0x20 || c == 0x7F) {
            plain = false;
            const char* named = c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\r' ? "\\r" : nullptr;
            char code[8];
            // Going through unsigned char prevents sign extension, so byte 0xFF prints as \xff
            // even where char is signed.
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(byte)));
            quoted += named ? named : code;
            continue;
        }
        // These escapes alone do not force quoting: a\b can stay bare, because unquoted text keeps
        // its backslashes.
        if (byte == '"' || byte == '\\') quoted += '\\';
        // " #" would start a comment in a plain text.
        if (byte == '#' && start > 0 && isBlank(text[start - 1])) plain = false;
        quoted.append(text.substr(start, i - start));
    }
    return plain ? std::string(text) : quoted + "\"";
}

}  // namespace player
