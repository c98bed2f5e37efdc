/*
 * Builds a part of the character from its table entry and swaps its picture when the item changes.
 */
#include "ItemPart.h"

#include "GameGlobals.h"
#include "NodeBuilders.h"
#include "ScreenMetrics.h"
#include "scene/sprite.h"

tide::Sprite* addItemPart(tide::Node* parent, const ItemPart& part) {
    tide::Sprite* sprite = createSprite(parent, part.plainImage, designPoint(part.position.x, part.position.y), part.z);
    if (!sprite) return nullptr;
    // Set before the look is read, because showItem is skipped for 0: a crown with no item stays
    // hidden, while item 3 makes it visible again.
    sprite->setVisible(!part.hiddenWithoutItem);
    if (int item = look.*part.choice; item != 0) showItem(sprite, part, item);
    return sprite;
}

void showItem(tide::Sprite* sprite, const ItemPart& part, int item) {
    if (item == 0) {
        if (part.hiddenWithoutItem) {
            sprite->setVisible(false);
        } else {
            sprite->setTexture(part.plainImage);
        }
        return;
    }
    sprite->setTexture(numberedImage(part.itemImage, item));
    sprite->setVisible(true);
}

std::string numberedImage(const char* pattern, int number) {
    std::string name = pattern;
    // Replaces the first "%d"; a pattern without one comes back unchanged.
    if (std::size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(number));
    return name;
}
