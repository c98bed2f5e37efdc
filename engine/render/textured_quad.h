// Building the quads that sprites, particles and render-texture sprites hand to the renderer.
#pragma once

#include "base/color.h"
#include "base/math.h"
#include "render/renderer.h"

namespace tide {

class Texture2D;

// A rectangle of texture coordinates: (u0, v0) at the quad's top-left corner, (u1, v1) at
// its bottom-right. Swapping u0 and u1 mirrors the image; swapping v0 and v1 turns it over.
struct TextureCoords {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// The coordinates of `rect` (in texture pixels, origin at the image's top-left) within
// `texture`, flipped as asked and corrected for textures stored bottom row first.
TextureCoords textureCoordsFor(const Texture2D& texture, const Rect& rect, bool flipX, bool flipY);

// The quad covering (0, 0)-(size) in a node's space, taken into the target's space by `transform`.
Quad makeQuad(const AffineTransform& transform, Size size, const TextureCoords& uv, Color4B color);

}  // namespace tide
