// The levels as the game plays them. Level selection makes a card of each, a level places its
// settings panel by its row, and the panel's arrows lead from a level to the one numbered next
// to it. The rows are those of LevelTable.h, unless a test plays a table of its own.
#pragma once

#include <span>

#include "LevelTable.h"
#include "base/math.h"

namespace tide {
class Scene;
}

// A level's picture button on level selection.
struct LevelCard {
    const char* image;
    tide::Vec2 at;   // design point
    float rotation;  // degrees clockwise
};

// Where a level puts its settings panel: on its layer at z; in the tall-screen layout squashed
// vertically to scaleY, at height y and moved shiftX to the right (design units).
struct PanelPlacement {
    int z;
    float scaleY;
    float y;
    float shiftX;
};

struct Level {
    int number;
    tide::Scene* (*scene)();
    LevelCard card;
    PanelPlacement panel;
};

// The levels played, in the order of their numbers.
std::span<const Level> levels();
// Plays the levels of `table` from now on (a test's, with a level the game does not ship); an
// empty table brings back the shipped ones.
void playLevels(std::span<const Level> table);

// The level numbered `number`, or nullptr when there is none.
const Level* findLevel(int number);
// A new scene of level `number`, or nullptr for a number no level has.
tide::Scene* levelScene(int number);
