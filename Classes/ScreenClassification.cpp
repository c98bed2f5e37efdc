/*
 * Looks a frame up by exact size in a short table of phones, taken in the frame's own orientation,
 * and leaves the outcome in the one shared screenClass.
 */
#include "ScreenClassification.h"

#include "ScreenMetrics.h"

namespace {

struct ListedPhone {
    tide::Size portrait;
    bool large;  // sets isIphone6 too
};

constexpr ListedPhone kListedPhones[] = {
    {{320, 568}, false},
    {{1242, 2208}, true},
    {{750, 1334}, true},
    {{640, 1136}, false},
};

constexpr tide::Size kTabletPortrait{kDesignWidth, kDesignHeight};
constexpr tide::Size kPhonePortrait{320, 480};

tide::Size turned(tide::Size size) { return {size.height, size.width}; }

}  // namespace

ScreenClassification screenClass;

void classifyScreen(tide::Size frame) {
    // A square frame counts as landscape, since the comparison is strict.
    bool portrait = frame.width < frame.height;
    auto oriented = [portrait](tide::Size size) { return portrait ? size : turned(size); };
    // Set before the search, so a frame that matches no entry keeps the tablet size.
    screenClass.My_ScreenSize = oriented(kTabletPortrait);
    for (const ListedPhone& phone : kListedPhones) {
        // A 1334 x 750 frame is landscape, so {750, 1334} is turned to {1334, 750} and matches.
        if (frame != oriented(phone.portrait)) continue;
        if (phone.large) screenClass.isIphone6 = true;
        screenClass.isIphone5 = true;
        screenClass.I5_Width = kTallScreenOffset;
        screenClass.My_ScreenSize = oriented(kPhonePortrait);
        return;
    }
}
