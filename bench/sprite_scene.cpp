/*
 * Derives each sprite and pixel from its indices by arithmetic alone, with no state, so repeated
 * frames draw the same picture.
 */
#include "sprite_scene.h"

namespace bench {

SpritePlacement placeSprite(int index, int textures) {
    SpritePlacement sprite;
    // Strides prime to the target's size scatter the sprites over all of it.
    sprite.x = static_cast<float>((index * 37) % kTargetWidth);
    // Index 1000 lands at x 37000 % 768 = 136 and y 53000 % 1024 = 776.
    sprite.y = static_cast<float>((index * 53) % kTargetHeight);
    sprite.rotation = static_cast<float>(index % 360);
    sprite.green = static_cast<uint8_t>(128 + index % 128);
    sprite.blue = static_cast<uint8_t>(255 - index % 128);
    sprite.alpha = static_cast<uint8_t>(96 + index % 160);
    // With four textures every sprite differs from the one before, so runs of one texture are one
    // sprite long; zero must not reach the modulo.
    sprite.texture = textures > 0 ? index % textures : 0;
    return sprite;
}

std::vector<uint8_t> shellPixels(int index) {
    std::vector<uint8_t> rgba;
    rgba.reserve(kSpriteSize * kSpriteSize * 4);
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            // At x or y 31 and index 3 the values peak at 248, 192 and 252, within a byte.
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8),
                                     static_cast<uint8_t>(64 * index), static_cast<uint8_t>(128 + x * 4)});
        }
    }
    return rgba;
}

const std::vector<std::vector<int64_t>>& sceneArguments() {
    static const std::vector<std::vector<int64_t>> arguments = {{1000, 10000, 50000}, {1, 4}};
    return arguments;
}

}  // namespace bench
