// The level cards of level selection where the game puts them: the rows of its level table
// (Classes/LevelTable.h), without the scenes.
#pragma once

#include <vector>

#include "stage.h"

namespace assets {

struct LevelCardPlace {
  int level;
  const char* image;
  Point at;         // design units of level selection's layer, y up
  double rotation;  // degrees, clockwise
};

const std::vector<LevelCardPlace>& levelCards();

}  // namespace assets
