/*
 * Checks the trace from the bottom up: single JSON strings and numbers, then whole lines in the
 * file, then the audio and file wrappers that report to it. An event opens a line stamped with the
 * time last set, and the chained calls add its fields in order. The wrappers pass a call on to the
 * engine or lookup they were given and note it in the shared trace. Tests read the file while the
 * trace is still open, so a finished event must already have reached it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/temp_folder.h"
#include "json_text.h"
#include "platform/memory_file_lookup.h"
#include "platform/silent_audio_engine.h"
#include "trace.h"
#include "traced_audio.h"
#include "traced_files.h"

namespace player {
namespace {

TEST(JsonText, StringsAreEscapedAndAlwaysValidUtf8) {
    struct Case {
        std::string text;
        const char* json;
    };
    // The explicit length 8 keeps the nul inside the string; without it the text would end after
    // "nul".
    const Case cases[] = {
        {"Other button.mp3", "\"Other button.mp3\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"line\nnext\ttab\r", "\"line\\nnext\\ttab\\r\""},
        {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
        {"\x1b[0m", "\"\\u001b[0m\""},
        {"Meerjungfrau €🧜", "\"Meerjungfrau €🧜\""},
        {"bad \xff byte", "\"bad \\ufffd byte\""},
        {"cut \xe2\x82", "\"cut \\ufffd\\ufffd\""},
        {"overlong \xc0\xaf", "\"overlong \\ufffd\\ufffd\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
    };
    for (const Case& c : cases) {
        std::string out;
        appendJsonString(out, c.text);
        EXPECT_EQ(out, c.json) << c.text;
    }
}

// 1/60 needs all its digits to read back as the same double, while 3 is written without a decimal
// point. JSON has no NaN or infinity, hence null.
TEST(JsonText, NumbersInShortestFormAndNullWithoutAValue) {
    struct Case {
        double value;
        const char* json;
    };
    const Case cases[] = {{0, "0"}, {3, "3"}, {-0.5, "-0.5"}, {1.0 / 60.0, "0.016666666666666666"},
                          {NAN, "null"}, {INFINITY, "null"}};
    for (const Case& c : cases) {
        std::string out;
        appendJsonNumber(out, c.value);
        EXPECT_EQ(out, c.json);
    }
}

// A file that cannot be opened gives an empty list, which then fails the caller's comparison.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Trace, WritesOneObjectALineWithTheSimulatedTime) {
    tide::TempFolder folder;
    std::string error;
    std::unique_ptr<Trace> trace = Trace::open(folder / "trace.jsonl", error);
    ASSERT_TRUE(trace) << error;
    trace->event("scene").text("name", "Main_screen");
    // 90 frames of 1/60 s make 1.5 s. The added 1e-12 stands for the drift of summed frame times
    // and must not show in the written "t".
    trace->setTime(90 * (1.0 / 60.0) + 1e-12);
    trace->event("host").text("method", "call_multilang").texts("args", {"13"});
    trace->event("effect").text("file", "a\"b.mp3").number("id", 7).flag("loop", true);
    EXPECT_EQ(linesOf(folder / "trace.jsonl"),
              (std::vector<std::string>{
                  R"({"t":0,"ev":"scene","name":"Main_screen"})",
                  R"({"t":1.5,"ev":"host","method":"call_multilang","args":["13"]})",
                  R"({"t":1.5,"ev":"effect","file":"a\"b.mp3","id":7,"loop":true})",
              }));
}

TEST(Trace, AFolderThatIsNotThereIsAnError) {
    tide::TempFolder folder;
    std::string error;
    // Opening does not create the missing folder; it returns null and names the path in `error`.
    EXPECT_FALSE(Trace::open(folder / "missing/trace.jsonl", error));
    EXPECT_NE(error.find("missing/trace.jsonl"), std::string::npos) << error;
}

TEST(Trace, AFullDiskCutsItShortAndSaysSo) {
    std::string error;
    // On Linux /dev/full opens normally and fails writes with "No space left on device", so the
    // error can show only after an event.
    std::unique_ptr<Trace> trace = Trace::open("/dev/full", error);
    ASSERT_TRUE(trace) << error;
    EXPECT_EQ(trace->writeError(), "");
    trace->event("scene").text("name", "Main_screen");
    trace->event("scene").text("name", "LevelScreen");
    EXPECT_NE(trace->writeError().find("\"/dev/full\" is cut short: No space left on device"), std::string::npos)
        << trace->writeError();
}

TEST(TracedServices, ReportWhatTheyPassOn) {
    tide::TempFolder folder;
    std::string error;
    std::unique_ptr<Trace> trace = Trace::open(folder / "trace.jsonl", error);
    ASSERT_TRUE(trace) << error;

    tide::SilentAudioEngine silent;
    TracedAudioEngine audio(silent, *trace);
    audio.playBackgroundMusic("Main Menu.mp3", true);
    // The id is kept because the expected lines below are built from it. The three numbers passed
    // here do not appear in the trace.
    tide::SoundId id = audio.playEffect("Other button.mp3", false, 1.0f, 0.0f, 1.0f);
    audio.stopEffect(id);
    audio.setEffectsVolume(0.0f);
    audio.setBackgroundMusicVolume(0.5f);
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    // The silent engine still names the last music after the stop, which proves the call reached
    // it.
    EXPECT_EQ(silent.currentMusic(), "Main Menu.mp3");
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    tide::MemoryFileLookup memory;
    memory.setWritablePath("/data/");
    FailedWrites failed;
    TracedFileLookup files(memory, *trace, failed);
    // A relative name lands under the writable path, so its trace line has a "file" and a "path"
    // that differ.
    ASSERT_TRUE(files.writeFileAtomically("Image_Save.png", "png"));
    EXPECT_EQ(memory.readFile("/data/Image_Save.png"), "png");
    EXPECT_EQ(files.writeFileUnderFreeName("/pictures/a.png", "png"), tide::FreeName::Claimed);
    // A taken name is an answer, not a failed write: it adds neither a "saved" line nor an entry
    // in `failed`.
    EXPECT_EQ(files.writeFileUnderFreeName("/pictures/a.png", "png"), tide::FreeName::Taken);
    EXPECT_TRUE(failed.paths().empty());

    std::string effect = R"({"t":0,"ev":"effect","file":"Other button.mp3","id":)" + std::to_string(id) +
                         R"(,"loop":false})";
    // The full list is compared, so the order counts, and the volume and playing queries above
    // must leave no line.
    EXPECT_EQ(linesOf(folder / "trace.jsonl"),
              (std::vector<std::string>{
                  R"({"t":0,"ev":"music","file":"Main Menu.mp3","loop":true})",
                  effect,
                  R"({"t":0,"ev":"effect-stop","id":)" + std::to_string(id) + "}",
                  R"({"t":0,"ev":"effects-volume","volume":0})",
                  R"({"t":0,"ev":"music-volume","volume":0.5})",
                  R"({"t":0,"ev":"effects-stop-all"})",
                  R"({"t":0,"ev":"music-stop"})",
                  R"({"t":0,"ev":"saved","file":"Image_Save.png","path":"/data/Image_Save.png","bytes":3})",
                  R"({"t":0,"ev":"saved","file":"/pictures/a.png","path":"/pictures/a.png","bytes":3})",
              }));
}

}  // namespace
}  // namespace player
