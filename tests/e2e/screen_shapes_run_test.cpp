// The game on devices of several shapes, looked at in the frames the player draws: a
// landscape frame shows the portrait game between bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"

namespace player {
namespace {

// The main menu a moment after it opens, drawn on a device of `frame`.
tide::Image mainMenuOn(const std::string& frame) {
    tide::TempFolder folder;
    PlayerRun run = playScriptedGame(folder, "wait 0.2\nscreenshot {}/menu.png\n", "1", frame.c_str());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return decodePng(folder / "menu.png");
}

TEST(ScreenShapesRun, ALandscapeFrameShowsThePortraitGameCentredBetweenBars) {
    tide::Image menu = mainMenuOn("320x180");
    ASSERT_EQ(menu.width, 320);
    ASSERT_EQ(menu.height, 180);
    // The columns that hold anything but black: the game's, 9:16 of the frame's height.
    auto columnIsBlack = [&](int x) {
        for (int y = 0; y < menu.height; ++y) {
            const uint8_t* p = &menu.rgba[(static_cast<std::size_t>(y) * menu.width + x) * 4];
            if (p[0] != 0 || p[1] != 0 || p[2] != 0) return false;
        }
        return true;
    };
    int first = 0, last = menu.width - 1;
    while (first < menu.width && columnIsBlack(first)) ++first;
    while (last >= 0 && columnIsBlack(last)) --last;
    EXPECT_EQ(first, 109);
    EXPECT_EQ(last, 109 + 101 - 1);
    for (int x = first; x <= last; ++x) EXPECT_FALSE(columnIsBlack(x)) << "column " << x;
}

}  // namespace
}  // namespace player
