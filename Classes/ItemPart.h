// ItemPart: one part of the character in the makeup and dress-up levels that shows the item
// chosen in its category (her lips, her necklace, one half of the hand jewellery).
//
// A part is a sprite that only ever changes its texture: every item image of a part is drawn at
// the pixel size of the image it is made with, so position, scale and z stay. With no item the
// part shows its plain image, or is hidden when it has nothing to show then (no blush, no
// crown); a hidden part is still made with its plain image, so it has a size and a place.
#pragma once

#include <string>

#include "base/math.h"

namespace tide {
class Node;
class Sprite;
}  // namespace tide

struct Look;

struct ItemPart {
    const char* itemImage;   // the image of item n, its "%d" taking n
    const char* plainImage;  // with no item, or what a hidden part is made with
    bool hiddenWithoutItem;
    tide::Vec2 position;  // design units
    int z;
    int Look::*choice;  // where the look keeps the item chosen: 0 none, else its number
};

// The part made on `parent` (scaled for the screen), showing the item the look holds.
tide::Sprite* addItemPart(tide::Node* parent, const ItemPart& part);

// Puts item `item` on the part, or takes it off with 0.
void showItem(tide::Sprite* sprite, const ItemPart& part, int item);

// `pattern` with its "%d" replaced by `number`, as the levels' numbered images are named.
std::string numberedImage(const char* pattern, int number);
