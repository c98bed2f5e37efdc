/*
 * Pins down how the player's arguments become PlayerOptions and which text the user gets when they
 * are wrong. The tests hand parseCommandLine() a list of arguments and look at the error first,
 * since an empty one means the options were accepted. The last test covers localeLanguage(), which
 * reduces a desktop locale to a language code.
 */
#include <gtest/gtest.h>

#include "command_line.h"

namespace player {
namespace {

// A value may follow its option as the next argument or after an equals sign. The list mixes the
// two forms and puts options without a value, --headless and --fps, between them, so that a parser
// which swallowed one argument too many would fail here.
TEST(CommandLine, ReadsEveryOptionInBothForms) {
    CommandLine line = parseCommandLine({"--headless", "--script", "run.txt", "--trace=out/trace.jsonl", "--data",
                                         "/tmp/d", "--assets=/a", "--frame", "750x1334", "--device-language=de",
                                         "--seed", "42", "--frames", "120", "--seconds=2.5", "--record", "rec.txt",
                                         "--fps", "--log-level=debug"});
    ASSERT_EQ(line.error, "");
    const PlayerOptions& o = line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "run.txt");
    EXPECT_EQ(o.traceFile, "out/trace.jsonl");
    EXPECT_EQ(o.dataFolder, "/tmp/d");
    EXPECT_EQ(o.assetFolder, "/a");
    // The one --frame value is split at the x into two fields.
    EXPECT_EQ(o.frameWidth, 750);
    EXPECT_EQ(o.frameHeight, 1334);
    EXPECT_EQ(o.deviceLanguage, "de");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 120);
    // 2.5 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.recordFile, "rec.txt");
    EXPECT_TRUE(o.showFrameRate);
    EXPECT_EQ(o.logLevel, tide::LogLevel::Debug);
    EXPECT_FALSE(o.help || o.version);
}

TEST(CommandLine, TheMonkeyTakesItsSeedAndItsNumberOfEvents) {
    // --events and --progress are accepted here because --monkey is given; alone, each of them is
    // an error.
    CommandLine line = parseCommandLine({"--headless", "--monkey", "7", "--events=20000", "--progress"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.monkeySeed, 7u);
    EXPECT_EQ(line.options.monkeyEvents, 20000);
    EXPECT_TRUE(line.options.progress);
    EXPECT_FALSE(line.options.seed) << "--monkey leaves --seed alone";
}

TEST(CommandLine, NothingGivenMeansTheDefaults) {
    CommandLine line = parseCommandLine({});
    ASSERT_EQ(line.error, "");
    EXPECT_FALSE(line.options.headless);
    EXPECT_FALSE(line.options.frameWidth);
    EXPECT_FALSE(line.options.seed);
    EXPECT_FALSE(line.options.frames || line.options.seconds);
    EXPECT_EQ(line.options.deviceLanguage, "");
}

// The whole message is compared, so rewording one in the parser means changing it here as well.
// Unknown options and missing values point to --help; a value of the wrong form is quoted back
// where there is one.
TEST(CommandLine, BadOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // "--script" at the end of the line lacks a value, while "--script=" has an empty one, and the
    // two get different messages. "0x10" has the right shape, but its width of 0 is below 1, just
    // as 99999 is above 16384. The case with "--events 0" also gives --monkey, so that the count
    // is what gets refused and not the lack of a monkey. The --monkey with --script case holds two
    // options that are valid by themselves and clash only together.
    const Case cases[] = {
        {{"--window"}, "unknown option \"--window\" (see --help)"},
        {{"play.txt"}, "unknown option \"play.txt\" (see --help)"},
        {{"-h"}, "unknown option \"-h\" (see --help)"},
        {{"--script"}, "--script needs a value (see --help)"},
        {{"--script="}, "--script wants a file or folder name"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frame", "768"}, "--frame wants WIDTHxHEIGHT in points from 1 to 16384, such as 768x1024, not \"768\""},
        {{"--frame", "0x10"}, "--frame wants WIDTHxHEIGHT in points from 1 to 16384, such as 768x1024, not \"0x10\""},
        {{"--frame", "768x1024x2"},
         "--frame wants WIDTHxHEIGHT in points from 1 to 16384, such as 768x1024, not \"768x1024x2\""},
        {{"--frame", "99999x10"},
         "--frame wants WIDTHxHEIGHT in points from 1 to 16384, such as 768x1024, not \"99999x10\""},
        {{"--seed", "-1"}, "--seed wants a whole number of 0 or more, not \"-1\""},
        {{"--seed", "x"}, "--seed wants a whole number of 0 or more, not \"x\""},
        {{"--frames", "0"}, "--frames wants a number of frames of 1 or more, not \"0\""},
        {{"--seconds", "0"}, "--seconds wants a time in seconds above 0, not \"0\""},
        {{"--seconds", "soon"}, "--seconds wants a time in seconds above 0, not \"soon\""},
        {{"--device-language", "d-e"},
         "--device-language wants a two-letter language code such as en or de, not \"d-e\""},
        {{"--device-language", "deu"},
         "--device-language wants a two-letter language code such as en or de, not \"deu\""},
        {{"--monkey", "-3"}, "--monkey wants a whole number of 0 or more, not \"-3\""},
        {{"--monkey", "1", "--events", "0"}, "--events wants a number of events of 1 or more, not \"0\""},
        {{"--monkey", "1", "--script", "play.txt"}, "--monkey and --script both give the input; choose one"},
        {{"--events", "100"}, "--events counts the events of --monkey"},
        {{"--progress"}, "--progress tells how far --monkey is"},
        {{"--log-level", "verbose"}, "--log-level wants debug, info, warning or error, not \"verbose\""},
        {{"--record="}, "--record wants a file or folder name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error) << c.arguments.front();
    }
}

// The language is the part before the underscore or dot, provided it is a two-letter code: "pt_BR"
// gives pt. Locales that name no language, such as C and POSIX, give English, and so does
// "fil_PH", whose code has three letters.
TEST(CommandLine, LanguageOfTheDesktopLocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr", "fr"}, {"pt_BR", "pt"}, {"C", "en"},
        {"POSIX", "en"},       {"", "en"},   {"C.UTF-8", "en"}, {"EN_us", "en"}, {"fil_PH", "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(localeLanguage(c.locale), c.language) << c.locale;
}

}  // namespace
}  // namespace player
