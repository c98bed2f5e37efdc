// A visit to the hair salon played by a script on the real player: every tool of the five pages
// dragged across her hair, then the back key. Checked on the trace (the greeting and each tool's
// first-use line once, each looping tool sound lasting exactly as long as its drag) and on the
// screenshots (her hair washed, cut short, curled, then dyed).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"

namespace player {
namespace {

// The device is a small one, 384 x 512, so that the run draws quickly: the design space shows at
// half its size. Positions are design units on the screen (y up); the salon's strands and tools
// are not squashed. The salon takes touches 4 s after it opens, which is 1.0 s of iris after the
// tap.
const char* const kVisit =
    "wait 4.2                # the main menu takes no tap for 4.0 s\n"
    "tap 514 354.5           # play\n"
    "wait 0.7\n"
    "tap 208 575.7           # level 1, the hair salon\n"
    "wait 4.2\n"
    "screenshot {}/before.png\n"
    "drag 250 700 520 420 0.5  # the shampoo, across her hair\n"
    "wait 0.3\n"
    "drag 520 700 250 420 0.5\n"
    "tap 380 100             # the towel\n"
    "wait 0.4\n"
    "drag 230 650 540 420 0.5\n"
    "tap 600 243             # the shower\n"
    "wait 0.4\n"
    "drag 270 700 740 700 0.6\n"
    "wait 0.2\n"
    "screenshot {}/washed.png\n"
    "tap 718 80              # page 2: the dryer\n"
    "wait 0.4\n"
    "drag 300 980 384 980 0.3\n"
    "tap 580 140             # the comb\n"
    "wait 0.4\n"
    "drag 300 700 300 350 0.4\n"
    "tap 370 155             # the hair oil\n"
    "wait 0.4\n"
    "drag 200 500 560 500 0.4\n"
    "tap 718 80              # page 3: the scissor\n"
    "wait 0.4\n"
    "drag 150 470 620 470 0.6\n"
    "tap 390 125             # the trimmer\n"
    "wait 0.4\n"
    "drag 190 470 270 470 0.3\n"
    "tap 600 123             # the razor\n"
    "wait 0.4\n"
    "drag 490 460 570 460 0.3\n"
    "wait 0.6\n"
    "screenshot {}/cut.png\n"
    "tap 718 80              # page 4: the curler\n"
    "wait 0.4\n"
    "tap 400 150             # the straightener\n"
    "wait 0.4\n"
    "drag 300 760 470 760 0.3\n"
    "tap 590 135             # the soft curler\n"
    "wait 0.4\n"
    "drag 470 600 570 600 0.3\n"
    "tap 175 140             # the curler\n"
    "wait 0.4\n"
    "drag 150 540 620 540 0.6\n"
    "wait 0.3\n"
    "screenshot {}/curled.png\n"
    "tap 718 80              # page 5: colour, bottle 1\n"
    "wait 0.4\n"
    "drag 150 700 384 450 0.5\n"
    "tap 440 150             # bottle 4\n"
    "wait 0.4\n"
    "drag 620 700 384 450 0.5\n"
    "wait 0.3\n"
    "screenshot {}/coloured.png\n"
    "drag 150 760 620 760 0.5  # and over the rest of her hair\n"
    "drag 620 650 150 650 0.5\n"
    "drag 150 540 620 540 0.5\n"
    "wait 0.3\n"
    "screenshot {}/dyed.png\n"
    "key back\n"
    "wait 0.8\n";

const char* const kFirstUseLines[] = {
    "NICE SHAMPOO.mp3",
    "WIPE IT PROPERLY .mp3",
    "COOL SHOWER .mp3",
    "WOW HAIR DRYER .mp3",
    "COMB IT PROPERLY .mp3",
    "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3",
    "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3",
    "TRIM IT CAREFULLY .mp3",
    "USE IT CAREFULLY .mp3",
    "STRAIGHT HAIR LOOKS SO COOL .mp3",
    "I LOVE CURLS .mp3",
    "NICE COLOR .mp3",
};

const char* const kToolSounds[] = {
    "HV_shampoo rub.mp3",       "HV_towel.mp3",        "HV_shower.mp3",
    "HV_blower.mp3",            "HV_comb.mp3",         "HV_hair restoration.mp3",
    "HV_scissor cut.mp3",       "HV_hair trimmer.mp3", "HV_razer.mp3",
    "HV_hair straightener.mp3", "HV_hair design machine sound.mp3", "HV_spray.mp3",
};

// A small 16:9 device, on which the salon stands as its layout puts it.
constexpr int kFrameWidth = 288;
constexpr int kFrameHeight = 512;

// The pixels of a frame inside a rectangle of the design space (x0 to x1, y0 to y1, y up).
Box designBox(int x0, int y0, int x1, int y1) {
    auto across = [](int x) { return x * kFrameWidth / 768; };
    auto down = [](int y) { return (1024 - y) * kFrameHeight / 1024; };
    return {across(x0), down(y1), across(x1), down(y0)};
}

// The pixels inside `box` whose colour `is` takes.
template <class Is>
int pixelsIn(const tide::Image& frame, Box box, Is is) {
    int found = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            std::size_t pixel = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + x;
            const uint8_t* p = &frame.rgba[pixel * 4];
            found += is(p[0], p[1], p[2]);
        }
    }
    return found;
}

// Her hair as it comes, and as bottles 1 and 4 dye it, on the shading of the strand images.
// Orchid has about as much blue as red; the pink of her lips, a near neighbour, has less.
bool golden(int r, int g, int b) { return r > 200 && g > 150 && g < 225 && b < 90; }
bool skyBlue(int r, int g, int b) { return b > 190 && r < 150 && g - r > 45 && g > 140 && g < 215; }
bool orchid(int r, int g, int b) { return r > 170 && g < 140 && b > 170 && r - b < 30; }

// Where the screenshots are compared: below her chin beside her neck, where her long hair falls
// until the scissor cuts it at the height of 470; her head and the hair at her temples.
const Box kShoulders = designBox(150, 380, 620, 462);
const Box kHead = designBox(200, 600, 570, 830);
const Box kSides = designBox(150, 450, 620, 640);
const Box kRightHalf = designBox(150, 450, 384, 820);
const Box kLeftHalf = designBox(384, 450, 620, 820);
// The top of her crown, where the cap over her scalp shows between the roots of her locks.
const Box kCrown = designBox(240, 734, 533, 774);

class HairSalonRun : public ::testing::Test {
protected:
    void SetUp() override {
        run = playScriptedGame(folder, kVisit, "2", (std::to_string(kFrameWidth) + "x" + std::to_string(kFrameHeight)).c_str());
        events = readTrace(folder / "trace.jsonl");
    }

    std::vector<json> effectsOf(const std::string& file) const {
        std::vector<json> found;
        for (const json& effect : eventsNamed(events, "effect")) {
            if (effect["file"] == file) found.push_back(effect);
        }
        return found;
    }

    // Each tool sound loops from a move of its drag (the dryer's from the finger coming down)
    // and stops the moment that finger lifts.
    void expectToolSoundsLastAsLongAsTheirDrags() const {
        std::map<int, double> stops;
        for (const json& stop : eventsNamed(events, "effect-stop")) {
            stops.emplace(stop["id"].get<int>(), stop["t"].get<double>());
        }
        std::vector<double> lifts;
        for (const json& touch : eventsNamed(events, "touch")) {
            if (touch["phase"] == "up") lifts.push_back(touch["t"].get<double>());
        }
        for (const char* sound : kToolSounds) {
            std::vector<json> loops = effectsOf(sound);
            ASSERT_FALSE(loops.empty()) << sound;
            for (const json& loop : loops) {
                EXPECT_TRUE(loop["loop"].get<bool>()) << sound;
                double started = loop["t"].get<double>();
                auto lift = std::upper_bound(lifts.begin(), lifts.end(), started);
                ASSERT_NE(lift, lifts.end()) << sound;
                auto stop = stops.find(loop["id"].get<int>());
                ASSERT_NE(stop, stops.end()) << sound << " never stopped";
                EXPECT_DOUBLE_EQ(stop->second, *lift) << sound << " started at " << started;
            }
        }
    }

    tide::TempFolder folder;
    PlayerRun run;
    std::vector<json> events;
};

TEST_F(HairSalonRun, EveryToolSpeaksOnceSoundsWhileItDragsAndChangesHerHair) {
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(sceneNames(events), (std::vector<std::string>{"Main_screen", "LevelScreen", "HairSalon", "LevelScreen"}));

    EXPECT_EQ(effectsOf("IT'S TIME FOR THE HAIR TREATMENT.mp3").size(), 1u);
    for (const char* line : kFirstUseLines) EXPECT_EQ(effectsOf(line).size(), 1u) << line;
    expectToolSoundsLastAsLongAsTheirDrags();

    tide::Image before = decodePng(folder / "before.png");
    tide::Image washed = decodePng(folder / "washed.png");
    tide::Image cut = decodePng(folder / "cut.png");
    tide::Image curled = decodePng(folder / "curled.png");
    tide::Image coloured = decodePng(folder / "coloured.png");
    // Washed: drops all over her head and the showered strands hanging straight.
    EXPECT_GT(meanDifference(washed, before, kHead), 8.0);
    // Cut: her long golden hair gone from beside her neck, the rest still golden.
    int longHair = pixelsIn(before, kShoulders, golden);
    EXPECT_GT(longHair, 1000);
    EXPECT_LT(pixelsIn(cut, kShoulders, golden), longHair / 20);
    // Curled: the hair at her temples in curls, still golden.
    EXPECT_GT(meanDifference(curled, cut, kSides), 2.0);
    EXPECT_GT(pixelsIn(curled, kSides, golden), 2000);
    // Coloured: bottle 1 dragged over her right side, bottle 4 over her left.
    EXPECT_GT(pixelsIn(coloured, kRightHalf, skyBlue), pixelsIn(before, kRightHalf, skyBlue) + 1000);
    EXPECT_EQ(pixelsIn(before, kLeftHalf, orchid), 0);
    EXPECT_GT(pixelsIn(coloured, kLeftHalf, orchid), 1000);
    // The cap over her crown stays golden while most of her hair is,
    EXPECT_EQ(pixelsIn(coloured, kCrown, orchid), 0);
    EXPECT_GT(pixelsIn(coloured, kCrown, golden), pixelsIn(before, kCrown, golden) / 2);
    // and is orchid once most of her hair is.
    tide::Image dyed = decodePng(folder / "dyed.png");
    EXPECT_GT(pixelsIn(dyed, kCrown, orchid), 80);
    EXPECT_LT(pixelsIn(dyed, kCrown, golden), pixelsIn(before, kCrown, golden) / 4);
}

}  // namespace
}  // namespace player
