// The levels of the game, one row each, in the order level selection numbers them and the
// settings panel's arrows walk them:
//
//   LEVEL(number, scene, card image, card x, card y, card rotation,
//         panel z, panel scale y, panel y, panel shift x)
//
//  - number  the level's number (1 hair salon, 2 spa, 3 makeup, 4 dress-up); the panel's next
//            arrow leads to the level numbered one more, its previous arrow to one less
//  - scene   the static function that makes a new scene of the level
//  - card    the level's picture button on level selection: its image, its design point and
//            its turn in degrees clockwise
//  - panel   where the level puts its settings panel: on its layer at z; in the tall-screen
//            layout squashed vertically to scale y, at height y and moved shift x to the right
//
// The list is plain text for the preprocessor, so that the asset generator, which draws the
// cards where they stand and the review picture of level selection, reads the very rows the
// game plays: it drops the scene column and never sees the game's scenes. LevelScenes.h makes
// the game's table of them.
#pragma once

inline constexpr int kHairSalonLevel = 1;
inline constexpr int kSpaLevel = 2;
inline constexpr int kMakeupLevel = 3;
inline constexpr int kDressupLevel = 4;

// clang-format off
#define SHELLORA_LEVELS(LEVEL)                                                           \
    LEVEL(kHairSalonLevel, HairSalon::scene, "Level_1.png", 208, 603, 0, 1000000, 0.7f, 300, 0) \
    LEVEL(kSpaLevel, Phase5::scene, "Level_2.png", 562, 603, 0, 100, 0.8f, 420, 10)          \
    LEVEL(kMakeupLevel, MakeupView::scene, "Level_3.png", 208, 354, 1, 500, 0.8f, 430, 10)   \
    LEVEL(kDressupLevel, DressupView::scene, "Level_4.png", 562, 354, 0, 1000000, 0.8f, 400, 10)
// clang-format on
