// The game on devices of several shapes, looked at in the frames the player draws: what is
// round is drawn round on every phone, and a landscape frame shows the portrait game between
// bars.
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

// The play button's face, the largest patch of its salmon pink on the screen.
bool salmon(const uint8_t* p) { return p[0] > 200 && p[1] > 110 && p[1] < 200 && p[2] > 100 && p[2] < 190 && p[0] - p[2] > 50; }

struct Patch {
    int pixels = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels it spans, ends included
    double width() const { return x1 - x0 + 1; }
    double height() const { return y1 - y0 + 1; }
};

// The largest 4-connected patch of pixels that `is` takes.
template <class Is>
Patch largestPatch(const tide::Image& image, Is is) {
    const int w = image.width, h = image.height;
    auto at = [&](int x, int y) { return &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4]; };
    std::vector<bool> seen(static_cast<std::size_t>(w) * h);
    Patch best;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<std::size_t>(y) * w + x] || !is(at(x, y))) continue;
            Patch patch{0, x, y, x, y};
            seen[static_cast<std::size_t>(y) * w + x] = true;
            stack.push_back({x, y});
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                ++patch.pixels;
                patch.x0 = std::min(patch.x0, px);
                patch.x1 = std::max(patch.x1, px);
                patch.y0 = std::min(patch.y0, py);
                patch.y1 = std::max(patch.y1, py);
                for (auto [nx, ny] : {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    std::size_t i = static_cast<std::size_t>(ny) * w + nx;
                    if (seen[i] || !is(at(nx, ny))) continue;
                    seen[i] = true;
                    stack.push_back({nx, ny});
                }
            }
            if (patch.pixels > best.pixels) best = patch;
        }
    }
    return best;
}

TEST(ScreenShapesRun, ThePlayButtonIsDrawnRoundOnEveryPortraitShape) {
    for (const char* frame : {"768x1024", "1080x1920", "1080x2400"}) {
        tide::Image menu = mainMenuOn(frame);
        Patch button = largestPatch(menu, salmon);
        ASSERT_GT(button.pixels, 1000) << frame << ": no play button on the screen";
        double ratio = button.width() / button.height();
        EXPECT_GE(ratio, 0.95) << frame << ": the play button is " << button.width() << " x " << button.height();
        EXPECT_LE(ratio, 1.05) << frame << ": the play button is " << button.width() << " x " << button.height();
    }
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
