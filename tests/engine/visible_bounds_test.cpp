#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "render/visible_bounds.h"

namespace tide {
namespace {

// An 8 x 6 image, clear but for the listed pixels (x, y from the top-left), whose colour
// channels are set everywhere: only alpha decides what shows.
Image imageShowing(const std::vector<std::pair<int, int>>& shown) {
    Image image{8, 6, {}};
    for (int i = 0; i < 8 * 6; ++i) image.rgba.insert(image.rgba.end(), {255, 255, 255, 0});
    for (auto [x, y] : shown) image.rgba[(std::size_t(y) * 8 + x) * 4 + 3] = 1;
    return image;
}

TEST(VisibleBounds, SpanWhatShowsWithAPixelToSpareWhereTheImageGoesOn) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> shown;
        Rect expected;
    };
    const Case cases[] = {
        {"nothing shows", {}, Rect()},
        {"one pixel inside", {{3, 2}}, Rect(2, 1, 3, 3)},
        {"the top-left corner", {{0, 0}}, Rect(0, 0, 2, 2)},
        {"the bottom-right corner", {{7, 5}}, Rect(6, 4, 2, 2)},
        {"two pixels far apart", {{1, 4}, {6, 1}}, Rect(0, 0, 8, 6)},
        {"a row, later rows further left", {{5, 1}, {4, 2}, {2, 3}}, Rect(1, 0, 6, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(visibleBounds(imageShowing(c.shown)), c.expected) << c.name;
    }
    EXPECT_EQ(visibleBounds(Image{4, 4, {1, 2, 3}}), Rect()) << "pixels missing";
}

}  // namespace
}  // namespace tide
