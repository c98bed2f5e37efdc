/*
 * Expands the level table's macro once into a static vector, dropping each row's scene and any
 * further columns.
 */
#include "level_cards.h"

#include "LevelTable.h"

namespace assets {

const std::vector<LevelCardPlace>& levelCards() {
#define LEVEL_CARD(number, scene, image, x, y, rotation, ...) LevelCardPlace{number, image, {x, y}, rotation},
  static const std::vector<LevelCardPlace> cards = {SHELLORA_LEVELS(LEVEL_CARD)};
#undef LEVEL_CARD
  return cards;
}

}  // namespace assets
