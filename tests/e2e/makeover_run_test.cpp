// A whole make-over played by a script on the real player: a look chosen in the makeup studio,
// the settings panel's next arrow to the wardrobe, where she is dressed, done and a photo
// shared. Checked on the trace, the screenshots and the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"

namespace player {
namespace {

// The device is a small 16:9 one, the shape on which the levels stand as their tall-screen
// squash puts them. Positions are design units on the screen (y up). The studio squashes its layer to 0.8 about
// the centre, so a part at layer height y shows at 512 + 0.8 (y - 512): the thumbnails at
// 655.2, 535.2 and 415.2, the tools at 114.4 and the tool page arrow at 174.4. The wardrobe
// squashes by 0.85: its thumbnails show at 732.2, 562.2 and 392.2, its tools 102 apart from
// 810.4 down, the done button at 921.7 and, after done, the share button at 926.8.
const char* const kMakeover =
    "wait 5                  # the main menu takes no tap for 4.0 s\n"
    "tap 514 354.5           # play\n"
    "wait 2\n"
    "tap 208 401.8           # level 3, the makeup studio\n"
    "wait 5.1                # the iris and the greeting's rest of 4 s\n"
    "tap 698 415.2           # hair 3\n"
    "wait 0.6\n"
    "tap 515 114.4           # the eye-colour tool\n"
    "wait 0.4\n"
    "tap 698 535.2           # eyes 2\n"
    "wait 0.6\n"
    "tap 723 174.4           # tool page 2\n"
    "wait 0.4\n"
    "tap 225 114.4           # blush\n"
    "wait 0.4\n"
    "tap 698 535.2           # blush 2\n"
    "wait 0.6\n"
    "tap 515 114.4           # eyelashes\n"
    "wait 0.4\n"
    "tap 698 415.2           # lashes 3\n"
    "wait 0.6\n"
    "tap 723 174.4           # tool page 3\n"
    "wait 0.4\n"
    "tap 225 114.4           # eyeshadow\n"
    "wait 0.4\n"
    "tap 698 535.2           # eyeshadow 2\n"
    "wait 0.6\n"
    "tap 515 114.4           # lips\n"
    "wait 0.4\n"
    "tap 698 415.2           # lips 3\n"
    "wait 0.6\n"
    "tap 723 174.4           # tool page 4\n"
    "wait 0.4\n"
    "tap 225 114.4           # face stickers\n"
    "wait 0.4\n"
    "tap 698 415.2           # sticker 3\n"
    "wait 0.6\n"
    "tap 515 114.4           # earrings\n"
    "wait 0.4\n"
    "tap 698 415.2           # earrings 3\n"
    "wait 1.5\n"
    "screenshot {}/makeup.png\n"
    "wait 0.1\n"
    "tap 712 987             # the settings panel's next arrow, pulsing now\n"
    "wait 2.7                # the panel's pause, the iris and the greeting's rest\n"
    "tap 84 708.4            # the necklace tool\n"
    "wait 0.4\n"
    "tap 698 732.2           # necklace 1\n"
    "wait 0.6\n"
    "tap 84 504.4            # the tail tool\n"
    "wait 0.4\n"
    "tap 698 392.2           # tail 3\n"
    "wait 0.6\n"
    "tap 84 300.4            # the crown tool\n"
    "wait 0.4\n"
    "tap 698 562.2           # crown 2\n"
    "wait 0.6\n"
    "tap 698 144             # the background button\n"
    "wait 1.5\n"
    "screenshot {}/dressup.png\n"
    "wait 0.1                # a screenshot shows its frame after that frame's taps\n"
    "tap 152 921.7           # done\n"
    "wait 1.3\n"
    "screenshot {}/done.png\n"
    "tap 71 926.8            # share\n"
    "wait 0.2\n";

// The makeup chosen above, as the studio and the wardrobe each draw it.
struct Worn {
    const char* studio;
    const char* wardrobe;
};
const Worn kLook[] = {
    {"MakeUp_Hair_3.png", "Use_Hair_3.png"},         {"MakeUp_EyeBoll_2.png", "Use_Eye_2.png"},
    {"MakeUp_Blush_2.png", "Use_Blush_2.png"},       {"MakeUp_Eyelash_3.png", "Use_Eyelash_3.png"},
    {"MakeUp_EyeShadow_2.png", "Use_Eyeshadow_2.png"}, {"MakeUp_Lips_3.png", "Use_Lips_3.png"},
    {"MakeUp_Sticker_3.png", "Use_FaceSticker_3.png"}, {"MakeUp_Earing_3.png", "Use_Earing_3.png"},
};

const char* const kCheers[] = {"COOL .mp3",          "FANTASTIC .mp3",       "PERFECT .mp3",
                               "SPLENDED .mp3",      "TERRIFIC .mp3",        "THAT'S AWESOME .mp3",
                               "THAT'S UNIQUE .mp3", "THIS IS AWESOME .mp3", "WOW .mp3"};

class MakeoverRun : public ::testing::Test {
protected:
    void SetUp() override {
        run = playScriptedGame(folder, kMakeover, "3", "288x512");
        events = readTrace(folder / "trace.jsonl");
    }

    // The time of the first event of kind `ev` whose `key` is `value`; -1 when there is none.
    double firstTime(const char* ev, const char* key, const std::string& value) const {
        for (const json& e : events) {
            if (e["ev"] == ev && e.value(key, "") == value) return e["t"].get<double>();
        }
        return -1.0;
    }
    double sceneTime(const std::string& name) const { return firstTime("scene", "name", name); }

    tide::TempFolder folder;
    ScopedVariable pictures{"XDG_PICTURES_DIR", (folder / "pictures").c_str()};
    PlayerRun run;
    std::vector<json> events;
};

TEST_F(MakeoverRun, LookChosenInTheStudioIsWornInTheWardrobeAndItsPhotoShared) {
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(sceneNames(events), (std::vector<std::string>{"Main_screen", "LevelScreen", "MakeupView", "DressupView"}));
    double studio = sceneTime("MakeupView"), wardrobe = sceneTime("DressupView");

    // The voices: each level's greeting, a cheer for the first choice of each kind that does
    // not fall within the last one, and the finished look's.
    double greeting = firstTime("effect", "file", "I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3");
    EXPECT_NEAR(greeting - studio, 1.0, 0.02);
    EXPECT_NEAR(firstTime("effect", "file", "IT'S TIME FOR DRESS UP.mp3") - wardrobe, 1.0, 0.02);
    int studioCheers = 0, wardrobeCheers = 0;
    for (const json& effect : eventsNamed(events, "effect")) {
        if (std::find(std::begin(kCheers), std::end(kCheers), effect["file"]) == std::end(kCheers)) continue;
        (effect["t"].get<double>() < wardrobe ? studioCheers : wardrobeCheers) += 1;
    }
    EXPECT_GE(studioCheers, 4) << "eight choices, at most one cheer at a time";
    EXPECT_LE(studioCheers, 8);
    EXPECT_GE(wardrobeCheers, 1);
    double finished = firstTime("effect", "file", "10 I LOOK BEAUTIFUL AND LOVE TO SEE MYSELF.mp3");
    EXPECT_GT(finished, wardrobe);
    EXPECT_NEAR(firstTime("effect", "file", "PARTICLE.mp3") - finished, 0.5, 0.02) << "the big celebration";

    // Each piece of makeup is put on in the studio, and the wardrobe draws the same one on her.
    for (const Worn& worn : kLook) {
        double put = firstTime("texture", "file", worn.studio);
        EXPECT_GT(put, studio) << worn.studio;
        EXPECT_LT(put, wardrobe) << worn.studio;
        EXPECT_GE(firstTime("texture", "file", worn.wardrobe), wardrobe) << worn.wardrobe;
    }

    // The photo: written as a JPEG under the shared name, then handed to the host, which
    // copies it away and calls back.
    const std::string photoPath = folder / "data/Image_Save.png";
    expectPictureWrittenThenShared(events, photoPath);
    std::string bytes = readWhole(photoPath);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG, whatever its name says";
    // The host reads it by that name; the copy the user sees is named for what it holds.
    std::vector<std::string> shared = folder.list("pictures/Shellora");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(shared[0].ends_with(".jpg")) << shared[0];
    EXPECT_EQ(readWhole(folder / ("pictures/Shellora/" + shared[0])), bytes);

    // The photo is the screen as it was when share was pressed, without the share and home
    // buttons. The 16:9 screenshot samples the photo's pixels 2.67 to one each way, so
    // the fine lines of her eyes differ from the photo's averaged blocks a little more than a
    // whole ratio would leave them.
    expectPictureOfTheScreenWithout(photoPath, folder / "done.png",
                                    {{"the share button", {15, 33, 39, 65}}, {"the home button", {250, 33, 274, 65}}},
                                    {"her face", {144, 95, 165, 125}}, 10.0);
}

}  // namespace
}  // namespace player
