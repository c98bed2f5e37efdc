// The game on devices of several shapes, looked at in the frames the player draws and the
// pictures it shares: what is round is drawn round on every phone, and a landscape frame shows
// the portrait game between bars.
#include <gtest/gtest.h>

#include <algorithm>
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

// Her iris, the largest patch of its blue (the sea behind her is far paler).
bool irisBlue(const uint8_t* p) { return p[2] > 100 && p[2] - p[0] > 80 && p[1] > p[0] + 40; }

struct Shape {
    int width, height;
};

// A design point of a screen as it stands on a 16:9 phone, where it stands on `shape`: every
// screen's layer is narrowed (on a wider shape) or squashed (on a taller one) about its centre
// by 16:9's stretch over the shape's.
std::string onShape(Shape shape, double x, double y) {
    double correction = 16.0 * shape.width / (9.0 * shape.height);
    return std::to_string(384 + (x - 384) * std::min(1 / correction, 1.0)) + " " +
           std::to_string(512 + (y - 512) * std::min(correction, 1.0));
}

class SharedPictureShapes : public ::testing::TestWithParam<Shape> {};

// The spa's settings panel shares the level: the picture has the screen's own pixels, and her
// eye, round on the screen, is round in it, as large and at the same place.
TEST_P(SharedPictureShapes, ShowsTheLevelAsTheScreenDoesInTrueProportions) {
    const Shape shape = GetParam();
    const std::string frame = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    const std::string script = "wait 4.2\n"
                               "tap " + onShape(shape, 514, 354.5) + "   # play\n"
                               "wait 1.0\n"
                               "tap " + onShape(shape, 562, 575.7) + "   # level 2, the spa\n"
                               "wait 2.0\n"
                               "tap " + onShape(shape, 72, 978.6) + "   # the gear\n"
                               "wait 1.05                 # until its buttons answer\n"
                               "screenshot {}/spa.png\n"
                               "tap " + onShape(shape, 354, 978.6) + "   # share\n"
                               "wait 0.1\n";
    tide::TempFolder folder;
    PlayerRun run = playScriptedGame(folder, script.c_str(), "1", frame.c_str());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    tide::Image screen = decodePng(folder / "spa.png");
    tide::Image picture = decodePng(folder / "data/Image_Save.png");
    ASSERT_EQ(picture.width, shape.width) << "the screen's own pixels";
    ASSERT_EQ(picture.height, shape.height);

    Patch shown = largestPatch(screen, irisBlue), shared = largestPatch(picture, irisBlue);
    ASSERT_GT(shared.pixels, 1000) << frame << ": no eye in the picture";
    double ratio = shared.width() / shared.height();
    EXPECT_GE(ratio, 0.95) << frame << ": her iris is " << shared.width() << " x " << shared.height();
    EXPECT_LE(ratio, 1.05) << frame << ": her iris is " << shared.width() << " x " << shared.height();
    for (auto [inPicture, onScreen] : {std::pair{shared.x0, shown.x0}, {shared.y0, shown.y0}, {shared.x1, shown.x1},
                                       {shared.y1, shown.y1}}) {
        EXPECT_NEAR(inPicture, onScreen, 1) << frame << ": the iris spans (" << shared.x0 << ", " << shared.y0
                                            << ")..(" << shared.x1 << ", " << shared.y1 << ") in the picture, ("
                                            << shown.x0 << ", " << shown.y0 << ")..(" << shown.x1 << ", " << shown.y1
                                            << ") on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, SharedPictureShapes, ::testing::Values(Shape{768, 1024}, Shape{1080, 1920}, Shape{1080, 2400}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace player
