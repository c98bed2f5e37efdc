/*
 * Checks scripted input at two levels, without starting the game: text turned into commands, and
 * commands carried out against a simulated clock. Parsed commands go from `parseScript` into a
 * `ScriptPlayer`, whose `runDue` is given a time in seconds and calls a `ScriptTarget` for the
 * steps that are due. The target here is a recorder that stamps each step with a frame number the
 * test sets itself. Time and frame are therefore independent, and a test can pass a time far ahead
 * of its frame to imitate a late one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "script.h"
#include "script_player.h"

namespace player {
namespace {

TEST(ScriptLine, ReadsEveryCommand) {
    // Every field is compared for every case, so a value the command does not use must come back
    // as zero or empty, not merely be ignored.
    struct Case {
        const char* line;
        ScriptVerb verb;
        tide::Vec2 at;
        tide::Vec2 to;
        double seconds;
        // Without N a drag gets 60 moves a second, so 1 s gives 60, and a drag of no time still
        // gets one move.
        int moves;
        const char* text;
        const char* argument;
    };
    // The '#' cases fix where a comment begins: after a space it cuts the line, inside a word as
    // in kitty#1.png it belongs to the text, and inside quotes it is kept even at the start of a
    // word. Unquoted text keeps its inner spaces but loses those at its end; quotes keep both.
    const Case cases[] = {
        {"wait 1.5", ScriptVerb::Wait, {}, {}, 1.5, 0, "", ""},
        {"wait 0", ScriptVerb::Wait, {}, {}, 0.0, 0, "", ""},
        {"  tap 384 512  ", ScriptVerb::Tap, {384, 512}, {}, 0, 0, "", ""},
        {"tap -10 +2e2", ScriptVerb::Tap, {-10, 200}, {}, 0, 0, "", ""},
        {"down 1 2", ScriptVerb::Down, {1, 2}, {}, 0, 0, "", ""},
        {"move 3.25 4", ScriptVerb::Move, {3.25f, 4}, {}, 0, 0, "", ""},
        {"up 5 6\r", ScriptVerb::Up, {5, 6}, {}, 0, 0, "", ""},
        {"drag 100 200 300 400 0.5 4", ScriptVerb::Drag, {100, 200}, {300, 400}, 0.5, 4, "", ""},
        {"drag 0 0 10 10 1", ScriptVerb::Drag, {0, 0}, {10, 10}, 1.0, 60, "", ""},
        {"drag 0 0 10 10 0", ScriptVerb::Drag, {0, 0}, {10, 10}, 0.0, 1, "", ""},
        {"key back", ScriptVerb::KeyBack, {}, {}, 0, 0, "", ""},
        {"background", ScriptVerb::Background, {}, {}, 0, 0, "", ""},
        {"foreground # back again", ScriptVerb::Foreground, {}, {}, 0, 0, "", ""},
        {"host saveShareCallback", ScriptVerb::Host, {}, {}, 0, 0, "saveShareCallback", ""},
        {"host ScaleMyView 89", ScriptVerb::Host, {}, {}, 0, 0, "ScaleMyView", "89"},
        {"host getMountFilePath /media/my obb  # mounted", ScriptVerb::Host, {}, {}, 0, 0, "getMountFilePath",
         "/media/my obb"},
        {"host getMountFilePath \"/media/#1 \\\"x\\\" \"", ScriptVerb::Host, {}, {}, 0, 0, "getMountFilePath",
         "/media/#1 \"x\" "},
        {"screenshot out/menu shot.png", ScriptVerb::Screenshot, {}, {}, 0, 0, "out/menu shot.png", ""},
        {"screenshot kitty#1.png", ScriptVerb::Screenshot, {}, {}, 0, 0, "kitty#1.png", ""},
        {"screenshot \"Müller's \\\\ shot.png\" # quoted", ScriptVerb::Screenshot, {}, {}, 0, 0,
         "Müller's \\ shot.png", ""},
        {"quit", ScriptVerb::Quit, {}, {}, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        // The 7 is arbitrary; it must come back unchanged in the command's `line`.
        ScriptLineResult result = parseScriptLine(c.line, 7);
        // Fatal, because the command is dereferenced next.
        ASSERT_TRUE(result.command) << c.line << ": " << result.error;
        const ScriptCommand& command = *result.command;
        EXPECT_EQ(command.verb, c.verb) << c.line;
        EXPECT_EQ(command.line, 7);
        EXPECT_EQ(command.at, c.at) << c.line;
        EXPECT_EQ(command.to, c.to) << c.line;
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds) << c.line;
        EXPECT_EQ(command.moves, c.moves) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
        EXPECT_EQ(command.argument, c.argument) << c.line;
    }
}

// The escapes of a quoted text: any byte, a line break or a tab can be given; a backslash
// before anything else is itself.
TEST(ScriptLine, QuotedTextsTakeEscapes) {
    // `\x` takes exactly two hex digits: `\x002` is a zero byte followed by the character 2, and
    // `\xfF` shows that either case will do. `\xg1` and `\d` are no escapes, so their backslashes
    // stay.
    ScriptLineResult line = parseScriptLine("host ScaleMyView \"4\\x002\\n\\t\\r\\xfF\\xg1 C:\\dir\\\\\"");
    ASSERT_TRUE(line.command) << line.error;
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 7 bytes up to `\xff`, 4 for `\xg1` and 8 for the rest make 19. The literal is split after
    // `\0` because C++ would otherwise read `\02` as a single octal escape.
    EXPECT_EQ(line.command->argument, std::string("4\0" "2\n\t\r\xff\\xg1 C:\\dir\\", 19));
}

TEST(ScriptLine, BlankAndCommentLinesAreNoCommand) {
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   #tap 1 2"}) {
        ScriptLineResult result = parseScriptLine(line);
        EXPECT_FALSE(result.command) << line;
        // An empty error is what tells a line with nothing to do from a bad one, since neither has
        // a command.
        EXPECT_EQ(result.error, "") << line;
    }
}

TEST(ScriptLine, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The upper limit for N follows the drag's time at 60 frames a second and 16 moves a frame: 1
    // s allows 960, no time counts as one frame and allows 16, and however long the drag, 100000
    // is the most. A number too large for a double, such as 1e999, is reported as no number, while
    // 1e9 is one and fails on its range.
    const Case cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"Tap 1 2", "unknown command \"Tap\""},
        {"tap", "tap needs X"},
        {"tap 1", "tap needs Y"},
        {"tap 1 two", "tap: Y \"two\" is not a number"},
        {"tap 1 2 3", "too many values for tap"},
        {"tap 12px 3", "tap: X \"12px\" is not a number"},
        {"tap nan 3", "tap: X \"nan\" is not a number"},
        {"tap 1e999 3", "tap: X \"1e999\" is not a number"},
        {"tap 1e9 3", "tap: X lies more than 100000 design units off the screen"},
        {"wait", "wait needs S"},
        {"wait -1", "wait cannot wait a negative time"},
        {"wait inf", "wait: S \"inf\" is not a number"},
        {"drag 1 2 3 4", "drag needs S"},
        {"drag 1 2 3 4 -0.5", "drag cannot last a negative time"},
        {"drag 1 2 3 4 1 0", "drag: N \"0\" is not a number of moves from 1 to 960 (a touch moves at most 16 times a frame)"},
        {"drag 1 2 3 4 1 2.5", "drag: N \"2.5\" is not a number of moves from 1 to 960 (a touch moves at most 16 times a frame)"},
        {"drag 1 2 3 4 1 961", "drag: N \"961\" is not a number of moves from 1 to 960 (a touch moves at most 16 times a frame)"},
        {"drag 0 0 700 1000 0 100000", "drag: N \"100000\" is not a number of moves from 1 to 16 (a touch moves at most 16 times a frame)"},
        {"drag 0 0 1 1 1e9 100001", "drag: N \"100001\" is not a number of moves from 1 to 100000 (a touch moves at most 16 times a frame)"},
        {"drag 1 2 3 4 1 5 6", "too many values for drag"},
        {"key", "key needs a key name: back"},
        {"key escape", "unknown key \"escape\" (known: back)"},
        {"key back now", "too many values for key"},
        {"background 1", "too many values for background"},
        {"quit now", "too many values for quit"},
        {"host", "host needs a callback name of letters, digits and '_'"},
        {"host Scale-View 2", "host needs a callback name of letters, digits and '_'"},
        {"host getMountFilePath \"/media/obb", "the quoted text has no closing quote"},
        {"screenshot", "screenshot needs a file name"},
        {"screenshot # nothing", "screenshot needs a file name"},
        {"screenshot \"a.png\" b.png", "unexpected text after the closing quote"},
    };
    for (const Case& c : cases) {
        ScriptLineResult result = parseScriptLine(c.line);
        EXPECT_FALSE(result.command) << c.line;
        EXPECT_EQ(result.error, c.error) << c.line;
    }
}

TEST(Script, KeepsLineNumbersAndStopsAtTheFirstBadLine) {
    Script good = parseScript("# menu\n\nwait 1\r\ntap 10 20\nquit");
    ASSERT_EQ(good.error, "");
    ASSERT_EQ(good.commands.size(), 3u);
    EXPECT_EQ(good.commands[0].line, 3);
    EXPECT_EQ(good.commands[1].line, 4);
    EXPECT_EQ(good.commands[2].line, 5);

    Script bad = parseScript("wait 1\ntap 1 2\n\ntap 1\nquit\n");
    EXPECT_EQ(bad.error, "line 4: tap needs Y");
    // The two good lines before the error are dropped too, so a bad script leaves nothing to play
    // by halves.
    EXPECT_TRUE(bad.commands.empty());

    // An editor's UTF-8 byte-order mark opens the file, not a command; anywhere else it is text.
    Script marked = parseScript("\xEF\xBB\xBFwait 1\ntap 1 2\n");
    EXPECT_EQ(marked.error, "");
    EXPECT_EQ(marked.commands.size(), 2u);
    EXPECT_EQ(parseScript("wait 1\n\xEF\xBB\xBFtap 1 2\n").error, "line 2: unknown command \"\xEF\xBB\xBFtap\"");
}

// Records what the script does, with the frame it was done in.
class RecordingTarget : public ScriptTarget {
public:
    // Nothing in the class advances this; the test sets it before each `runDue`, or the recorded
    // stamps are wrong.
    int frame = 0;
    std::vector<std::string> done;

    void touch(TouchStep step, tide::Vec2 at) override {
        const char* name = step == TouchStep::Down ? "down" : step == TouchStep::Move ? "move" : "up";
        record(std::string(name) + " " + number(at.x) + " " + number(at.y));
    }
    void backKey() override { record("back"); }
    void enterBackground() override { record("background"); }
    void enterForeground() override { record("foreground"); }
    void hostCallback(const std::string& name, const std::string& argument) override {
        record("host " + name + "(" + argument + ")");
    }
    void screenshot(const std::string& file) override { record("screenshot " + file); }
    void quit() override { record("quit"); }

private:
    // Rounds to whole units, so that the small float errors of a drag's in-between points do not
    // upset a comparison of texts.
    static std::string number(float value) { return std::to_string(static_cast<int>(std::lround(value))); }
    void record(const std::string& what) { done.push_back(std::to_string(frame) + ": " + what); }
};

// Runs the script at a fixed 1/60 s a frame until it is finished or `frames` have passed.
std::vector<std::string> play(const char* text, int frames = 1000) {
    Script script = parseScript(text);
    // Not an ASSERT, which can only be used in a function returning void.
    EXPECT_EQ(script.error, "");
    ScriptPlayer player(script.commands);
    RecordingTarget target;
    // The frame is both loop counter and stamp. The limit ends the loop if a script never
    // finishes, so that the test fails instead of hanging.
    for (; target.frame < frames && !player.finished(); ++target.frame) {
        // Computed afresh from the frame number, so rounding errors do not add up over a long
        // script.
        player.runDue(target.frame / 60.0, target);
    }
    return target.done;
}

TEST(ScriptPlayer, StepsLandOnTheFramesOfTheirSimulatedTimes) {
    std::vector<std::string> expected = {
        "0: screenshot first.png", "60: down 10 20",     "61: up 10 20",         "61: host ScaleMyView(89)",
        "91: background",          "91: foreground",     "91: back",             "91: quit",
    };
    // The wait of 1 s ends at frame 60, the tap's up takes one frame more, and 0.5 s is 30 frames:
    // 61 + 30 = 91. Steps with no time between them share that frame, and the tap after `quit` is
    // never made.
    EXPECT_EQ(play("screenshot first.png\nwait 1\ntap 10 20\nhost ScaleMyView 89\nwait 0.5\n"
                   "background\nforeground\nkey back\nquit\ntap 1 1\n"),
              expected);
}

TEST(ScriptPlayer, ATapDownAndUpNeverShareAFrame) {
    // Even when a late frame finds both due, the up waits for the next one.
    Script script = parseScript("tap 5 5\ntap 6 6");
    ScriptPlayer player(script.commands);
    RecordingTarget target;
    target.frame = 9;
    // At 10 s both taps are long overdue, yet this call makes only the first down.
    player.runDue(10.0, target);
    EXPECT_EQ(target.done, (std::vector<std::string>{"9: down 5 5"}));
    target.frame = 10;
    // The time is the same as before: a new call, not a later clock, releases the up. The next
    // tap's down may share the frame with it, as only the down and up of one tap are kept apart.
    player.runDue(10.0, target);
    EXPECT_EQ(target.done, (std::vector<std::string>{"9: down 5 5", "10: up 5 5", "10: down 6 6"}));
    // The second tap's up is still to come.
    EXPECT_FALSE(player.finished());
}

// The frame a screenshot saves is drawn after the steps of its frame: a tap on the next line,
// at the same moment, used to be in the picture already.
TEST(ScriptPlayer, AScreenshotShowsNothingOfTheLinesAfterIt) {
    // The screenshot at frame 1 holds back what follows, so the second tap goes down at frame 2
    // and not at 1. The host callback stands before the last screenshot and may share frame 3 with
    // it.
    std::vector<std::string> expected = {"0: down 1 1", "1: up 1 1", "1: screenshot before.png", "2: down 5 5",
                                         "3: up 5 5",   "3: host saveShareCallback()", "3: screenshot after.png"};
    EXPECT_EQ(play("tap 1 1\nscreenshot before.png\ntap 5 5\nhost saveShareCallback\nscreenshot after.png"),
              expected);
}

TEST(ScriptPlayer, ADragMovesEvenlyOverItsTime) {
    // Four moves in 1 s come 15 frames apart, each a quarter of the way: 100 to the right and 25
    // up. The last one lands on the end point, and the up follows in the same frame, as does the
    // down of the next tap.
    std::vector<std::string> expected = {"0: down 0 100", "15: move 100 75", "30: move 200 50", "45: move 300 25",
                                         "60: move 400 0", "60: up 400 0",   "60: down 1 1",    "61: up 1 1"};
    EXPECT_EQ(play("drag 0 100 400 0 1 4\ntap 1 1"), expected);

    // With no N, half a second makes 30 moves of 2 units, one a frame, the first of them a frame
    // after the down.
    std::vector<std::string> everyFrame = play("drag 0 0 60 0 0.5");
    ASSERT_EQ(everyFrame.size(), 32u);  // down, 30 moves, up
    EXPECT_EQ(everyFrame[1], "1: move 2 0");
    EXPECT_EQ(everyFrame[30], "30: move 60 0");
}

// A drag's moves are made as they come due, and land where and when they would have.
TEST(ScriptPlayer, LongDragsArePlayedAsTheyGo) {
    std::string text;
    // 100000 moves in 2000 s are 50 a second, within the 16 a frame that the parser allows.
    for (int i = 0; i < 3; ++i) text += "drag 0 0 700 1000 2000 100000\n";
    Script script = parseScript(text);
    ASSERT_EQ(script.error, "");
    ScriptPlayer player(std::move(script.commands));
    // Counts the touches and keeps only the last move's place, where the recorder would store a
    // text for each of some 300000.
    struct CountingTarget : RecordingTarget {
        void touch(TouchStep step, tide::Vec2 at) override {
            ++touches;
            if (step == TouchStep::Move) last = at;
        }
        long long touches = 0;
        tide::Vec2 last;
    } target;
    // The first drag's half-way point, after 1000 of its 2000 seconds.
    player.runDue(1000.0, target);
    // The down, and 50 moves a second for 1000 s, all made in one call: unlike a tap's up, a
    // drag's moves do not wait for a frame of their own.
    EXPECT_EQ(target.touches, 1 + 50000);
    EXPECT_FLOAT_EQ(target.last.x, 350.0f);
    EXPECT_FLOAT_EQ(target.last.y, 500.0f);
    player.runDue(3 * 2000.0, target);
    // Each drag is 100000 moves, a down and an up. The second and third start at 2000 s and 4000
    // s, so all three are over at 6000 s.
    EXPECT_EQ(target.touches, 3LL * (100000 + 2));
    EXPECT_TRUE(player.finished());
}

TEST(ScriptPlayer, AWaitAtTheEndIsWaitedFor) {
    Script script = parseScript("tap 1 1\nwait 2");
    ScriptPlayer player(script.commands);
    RecordingTarget target;
    for (; !player.finished() && target.frame < 1000; ++target.frame) player.runDue(target.frame / 60.0, target);
    // The wait ends at frame 1 + 120 = 121, and the loop counts once more before it sees that the
    // player is finished.
    EXPECT_EQ(target.frame, 122) << "the up at 1/60 s, then 2 s more, to the frame";
}

TEST(ScriptPlayer, AnEmptyScriptIsFinishedAtOnce) {
    // Finished before any `runDue`, so a loop that asks first, like the one in `play`, runs no
    // frame at all.
    ScriptPlayer player({});
    EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace player
