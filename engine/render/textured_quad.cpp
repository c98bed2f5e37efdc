/*
 * Turns a pixel rectangle of a texture into texture coordinates, and a size with a transform into
 * the four corners of a quad.
 */
#include "render/textured_quad.h"

#include <utility>

#include "render/texture2d.h"

namespace tide {

TextureCoords textureCoordsFor(const Texture2D& texture, const Rect& rect, bool flipX, bool flipY) {
    TextureCoords uv;
    float width = static_cast<float>(texture.getPixelsWide());
    float height = static_cast<float>(texture.getPixelsHigh());
    // An empty texture has size 0 and keeps the default coordinates, which avoids a division by
    // zero. In a texture 200 pixels wide, a rectangle from x = 50 to x = 150 gives u0 = 0.25 and
    // u1 = 0.75.
    if (width > 0.0f && height > 0.0f) {
        uv.u0 = rect.getMinX() / width;
        uv.u1 = rect.getMaxX() / width;
        uv.v0 = rect.getMinY() / height;
        uv.v1 = rect.getMaxY() / height;
    }
    if (texture.isFlippedVertically()) {
        // Rows are stored bottom first: the picture's top row sits at v = 1.
        uv.v0 = 1.0f - uv.v0;
        uv.v1 = 1.0f - uv.v1;
    }
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    return uv;
}

Quad makeQuad(const AffineTransform& transform, Size size, const TextureCoords& uv, Color4B color) {
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = transform.apply(Vec2{x, y});
        return Vertex{p.x, p.y, u, v, color};
    };
    // The order is bottom left, bottom right, top left, top right. Node space has y = 0 at the
    // bottom, so that edge takes v1.
    return Quad{corner(0.0f, 0.0f, uv.u0, uv.v1), corner(size.width, 0.0f, uv.u1, uv.v1),
                corner(0.0f, size.height, uv.u0, uv.v0), corner(size.width, size.height, uv.u1, uv.v0)};
}

}  // namespace tide
