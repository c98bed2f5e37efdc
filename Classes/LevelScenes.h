// The four levels by their number in whichLevel, as level selection and the settings panel's
// arrows start them.
#pragma once

namespace tide {
class Scene;
}

inline constexpr int kHairSalonLevel = 1;
inline constexpr int kSpaLevel = 2;
inline constexpr int kMakeupLevel = 3;
inline constexpr int kDressupLevel = 4;

// A new scene of level `level` (1 hair salon, 2 spa, 3 makeup, 4 dress-up), or nullptr for any
// other number.
tide::Scene* levelScene(int level);
