// The player's log on stderr: quiet by default, each line once, and always one line of valid
// UTF-8; the trace gets every line.
#include "log_output.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/utf8.h"
#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"

namespace player {
namespace {

// Reads back a file that was just written through the same handle: the flush pushes out buffered
// text and the rewind moves to the start, without which the read would begin at the end. Appending
// by count keeps zero bytes. The file stays open, so the caller closes it.
std::string contentOf(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, count);
    return text;
}

// The same few lines, logged at every level, some of them again and again.
void logTheDay() {
    tide::logMessage(tide::LogLevel::Debug, "host", "call_multilang(13): nothing to do on the desktop");
    tide::logMessage(tide::LogLevel::Info, "tide", "GL renderer on llvmpipe");
    // Three in a row here and a fourth after the error below, so a repeat has to be recognised
    // even when another line came between.
    for (int i = 0; i < 3; ++i) tide::logMessage(tide::LogLevel::Warning, "tide", "effect \"Pop.mp3\" not found");
    tide::logMessage(tide::LogLevel::Error, "player", "screenshot \"a.png\" was not saved");
    tide::logMessage(tide::LogLevel::Warning, "tide", "effect \"Pop.mp3\" not found");
}

// At Warning the four equal warnings show once, where the first one came, and a closing summary
// gives the total. Its "1 of the lines" counts distinct lines, not repeats. At Error nothing shown
// repeats, so no summary is expected, and at Info each repeat is printed as it comes.
TEST(LogOutput, EachLevelShowsItsLinesAndTheQuietOnesEachLineOnce) {
    struct Case {
        tide::LogLevel level;
        std::string shown;
    } cases[] = {
        {tide::LogLevel::Warning,
         "[warning] tide: effect \"Pop.mp3\" not found\n"
         "[error] player: screenshot \"a.png\" was not saved\n"
         "[info] log: 1 of the lines above came again (--log-level info shows each time):\n"
         "[warning] tide: effect \"Pop.mp3\" not found (4 times in all)\n"},
        {tide::LogLevel::Error, "[error] player: screenshot \"a.png\" was not saved\n"},
        {tide::LogLevel::Info,
         "[info] tide: GL renderer on llvmpipe\n"
         "[warning] tide: effect \"Pop.mp3\" not found\n[warning] tide: effect \"Pop.mp3\" not found\n"
         "[warning] tide: effect \"Pop.mp3\" not found\n"
         "[error] player: screenshot \"a.png\" was not saved\n"
         "[warning] tide: effect \"Pop.mp3\" not found\n"},
    };
    for (const Case& c : cases) {
        tide::TempFolder folder;
        std::string error;
        std::unique_ptr<Trace> trace = Trace::open(folder / "trace.jsonl", error);
        ASSERT_TRUE(trace) << error;
        std::FILE* out = std::tmpfile();
        ASSERT_TRUE(out);
        {
            // The inner scope ends the log before the file is read, because the summary's total is
            // known only when logging is over. `out` and `trace` are declared outside it and so
            // outlive the log that refers to them.
            LogOutput log(c.level, out, *trace);
            logTheDay();
        }
        EXPECT_EQ(contentOf(out), c.shown) << tide::logLevelName(c.level);
        std::fclose(out);
        std::vector<json> lines = eventsNamed(readTrace(folder / "trace.jsonl"), "log");
        // 1 debug + 1 info + 3 warnings + 1 error + 1 warning = 7, at each of the three levels. It
        // asserts because lines[0] is read next.
        ASSERT_EQ(lines.size(), 7u) << "every line, whatever is shown";
        EXPECT_EQ(lines[0], json::parse(R"({"t":0,"ev":"log","level":"debug","tag":"host",)"
                                        R"("text":"call_multilang(13): nothing to do on the desktop"})"));
    }
}

TEST(LogOutput, EveryLineShownIsOneLineOfValidUtf8) {
    Trace none;
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(out);
    {
        LogOutput log(tide::LogLevel::Debug, out, none);
        // The newline and the escape character become \x0a and \x1b. 0xff can't occur in UTF-8,
        // and 0xc3 needs a continuation byte that 0x28 isn't, so both are escaped while the "("
        // stays. The later pair c3 a8 is a valid è and passes unchanged.
        tide::logMessage(tide::LogLevel::Warning, "host", "argument \"%s\"", "4\n2\x1b[31m\xff\xc3\x28 Sir\xc3\xa8ne");
        // The tag is escaped like the text. The string holds three bytes, but %s stops at the zero
        // byte, so only "a" is logged.
        tide::logMessage(tide::LogLevel::Warning, "ta\tg", "%s", std::string("a\0b", 3).c_str());
    }
    std::string shown = contentOf(out);
    std::fclose(out);
    EXPECT_EQ(shown,
              "[warning] host: argument \"4\\x0a2\\x1b[31m\\xff\\xc3( Sir\xc3\xa8ne\"\n"
              "[warning] ta\\x09g: a\n");
}

// A long run's log holds a bounded memory: past so many distinct lines (or bytes), a new line
// is shown each time it comes rather than remembered.
TEST(LogOutput, RemembersABoundedNumberOfLines) {
    Trace none;
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(out);
    {
        LogOutput log(tide::LogLevel::Warning, out, none);
        for (std::size_t i = 0; i <= LogOutput::kRememberedLines; ++i) {
            tide::logMessage(tide::LogLevel::Warning, "tide", "line %zu", i);
        }
        tide::logMessage(tide::LogLevel::Warning, "tide", "line 0");
        tide::logMessage(tide::LogLevel::Warning, "tide", "line %zu", LogOutput::kRememberedLines);
        // The text alone is as long as the whole byte budget, before any tag or earlier line is
        // counted.
        std::string huge(LogOutput::kRememberedBytes, 'x');
        for (int i = 0; i < 2; ++i) tide::logMessage(tide::LogLevel::Error, "tide", "%s", huge.c_str());
    }
    std::string shown = contentOf(out);
    std::fclose(out);
    auto count = [&shown](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = shown.find(line, at)) != std::string::npos; at += line.size()) ++n;
        return n;
    };
    EXPECT_EQ(count("] tide: line 0\n"), 1u) << "remembered";
    EXPECT_EQ(count("] tide: line 0 (2 times in all)\n"), 1u);
    EXPECT_EQ(count("] tide: line " + std::to_string(LogOutput::kRememberedLines) + "\n"), 2u) << "past the bound";
    EXPECT_EQ(count("xxx\n"), 2u) << "too long to remember";
}

// The player as it is run: the log level from its command line, else from the environment.
TEST(LogOutput, ThePlayerTakesItsLevelFromTheCommandLineElseTheEnvironment) {
    struct Case {
        const char* variable;  // SHELLORA_LOG_LEVEL
        // The last two rows set both sources to different levels, and the command line wins each
        // time. They also cover both spellings, "--log-level warning" and "--log-level=debug".
        std::vector<std::string> arguments;
        bool info, debug;
    } cases[] = {
        {nullptr, {}, false, false},
        {"info", {}, true, false},
        {"debug", {"--log-level", "warning"}, false, false},
        {"error", {"--log-level=debug"}, true, true},
    };
    for (const Case& c : cases) {
        tide::TempFolder folder;
        ScopedVariable level("SHELLORA_LOG_LEVEL", c.variable);
        std::vector<std::string> arguments = {"--headless", "--frames", "3", "--frame", "48x64", "--data",
                                              folder / "data"};
#ifdef SHELLORA_ASSET_DIR
        arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        PlayerRun run = runPlayerBinary(arguments, folder.path());
        // A null variable is labelled "-", since a std::string can't be built from a null pointer.
        std::string what = std::string(c.variable ? c.variable : "-") + " " + (c.arguments.empty() ? "" : c.arguments[0]);
        EXPECT_EQ(run.exitCode, 0) << what << run.errors;
        // The summary of repeats is itself tagged [info], even at Warning, so the rows expecting
        // no [info] also need a run in which no shown line came twice.
        EXPECT_EQ(run.errors.find("[info]") != std::string::npos, c.info) << what << "\n" << run.errors;
        EXPECT_EQ(run.errors.find("[debug] host: call_multilang(13): nothing to do") != std::string::npos, c.debug)
            << what << "\n" << run.errors;
    }
    tide::TempFolder folder;
    ScopedVariable level("SHELLORA_LOG_LEVEL", "loud");
    PlayerRun bad = runPlayerBinary({"--headless", "--frames", "1", "--frame", "48x64", "--data", folder / "data",
                                     "--log-level", "loud"},
                                    folder.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.errors.find("--log-level wants debug, info, warning or error"), std::string::npos) << bad.errors;
}

}  // namespace
}  // namespace player
