#include "ScreenClassification.h"

#include "GameGlobals.h"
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

void classifyScreen(tide::Size frame) {
    bool portrait = frame.width < frame.height;
    auto oriented = [portrait](tide::Size size) { return portrait ? size : turned(size); };
    My_ScreenSize = oriented(kTabletPortrait);
    for (const ListedPhone& phone : kListedPhones) {
        if (frame != oriented(phone.portrait)) continue;
        if (phone.large) isIphone6 = true;
        isIphone5 = true;
        I5_Width = kTallScreenOffset;
        My_ScreenSize = oriented(kPhonePortrait);
        return;
    }
}
