// What a finger can aim at on the running screen, found from the scene itself so that every
// screen and every tool of every level is covered without a list of them: the visible sprites
// and menu items that show something inside the screen, front-most first. Full-screen
// pictures (backgrounds, the iris ring) are scenery, not targets.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"

namespace tide {
class Scene;
}

namespace player {

class TextureNames;

struct TouchTarget {
    std::string name;  // the image it shows ("Setting_share.png"), or its class and tag
    tide::Rect box;    // in design units, within the screen
};

struct ScreenView {
    std::string screen;               // the class of the screen ("Main_screen")
    std::vector<std::string> layers;  // the game's layers on it: the screen, its panels and popups
    std::vector<TouchTarget> targets;  // front-most first

    // The front-most target under `point`, or nullptr.
    const TouchTarget* targetAt(tide::Vec2 point) const;
    // The names of every target under `point`, front-most first.
    std::vector<std::string> namesAt(tide::Vec2 point) const;
};

// Looks at `scene` as the screen shows it; `screenSize` is the design size. While a transition
// runs the screen takes no input, and it shows no targets.
ScreenView lookAtScreen(tide::Scene* scene, tide::Size screenSize, const TextureNames& names);

}  // namespace player
