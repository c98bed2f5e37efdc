// The sprite scene that the engine and its peers draw side by side: N rotated, tinted,
// half-transparent 32 x 32 sprites over a 768 x 1024 target, from one texture or cycling over
// four, sprite by sprite. Every renderer places the same sprites from these functions, so the
// figures compare the drawing and nothing else. Independent of the engine: the peers' programs
// link SDL or SFML and this, nothing of ours.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

constexpr int kTargetWidth = 768;
constexpr int kTargetHeight = 1024;
constexpr int kSpriteSize = 32;
constexpr int kMaxSceneTextures = 4;

// Where one sprite goes. The centre is in target pixels with the origin at the bottom left
// and y up (the engine's convention; the peers turn it over); rotation in degrees clockwise.
struct SpritePlacement {
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;
    uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    int texture = 0;  // 0 .. textures - 1
};

SpritePlacement placeSprite(int index, int textures);

// The pixels of texture `index`: kSpriteSize x kSpriteSize RGBA, top row first, with a
// gradient of coverage so that blending matters.
std::vector<uint8_t> shellPixels(int index);

// The argument lists the side-by-side benchmarks register: {sprites, textures}.
const std::vector<std::vector<int64_t>>& sceneArguments();

}  // namespace bench
