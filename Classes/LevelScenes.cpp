/*
 * Keeps the table of levels in play and finds a level or makes its scene by number, all from the
 * one current table.
 */
#include "LevelScenes.h"

#include "DressupView.h"
#include "HairSalon.h"
#include "MakeupView.h"
#include "Phase5.h"

namespace {

#define SHIPPED_LEVEL(number, scene, image, x, y, rotation, z, scaleY, panelY, shiftX) \
    Level{number, &scene, {image, {x, y}, rotation}, {z, scaleY, panelY, shiftX}},
constexpr Level kShippedLevels[] = {SHELLORA_LEVELS(SHIPPED_LEVEL)};
#undef SHIPPED_LEVEL

std::span<const Level> played = kShippedLevels;

}  // namespace

std::span<const Level> levels() { return played; }

void playLevels(std::span<const Level> table) {
    // The span is kept, not its entries, so the caller's table must outlive its use; an empty one
    // restores the shipped levels.
    played = table.empty() ? std::span<const Level>(kShippedLevels) : table;
}

const Level* findLevel(int number) {
    for (const Level& level : played) {
        // With duplicate numbers, the first entry wins.
        if (level.number == number) return &level;
    }
    return nullptr;
}

tide::Scene* levelScene(int number) {
    const Level* level = findLevel(number);
    return level ? level->scene() : nullptr;
}
