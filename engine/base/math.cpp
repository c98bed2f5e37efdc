/*
 * Computes the bounding boxes and matrix products that the geometry types leave out of line.
 * Rectangles are rebuilt from their extreme edges, and transforms use the a, b, c, d, tx, ty
 * layout directly.
 */
#include "base/math.h"

#include <algorithm>

namespace tide {

Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

// The angle is negated because a positive angle turns counter-clockwise when y points up. At 90
// degrees, (1, 0) lands on about (0, -1).
AffineTransform AffineTransform::rotationClockwise(float degrees) {
    float r = -degreesToRadians(degrees);
    float cs = std::cos(r);
    float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p1 = apply(Vec2{r.getMinX(), r.getMinY()});
    Vec2 p2 = apply(Vec2{r.getMaxX(), r.getMinY()});
    Vec2 p3 = apply(Vec2{r.getMinX(), r.getMaxY()});
    Vec2 p4 = apply(Vec2{r.getMaxX(), r.getMaxY()});
    float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

// Order matters: scale(2, 2) followed by translation(10, 0) has tx = 10, the other way round 20.
AffineTransform AffineTransform::followedBy(const AffineTransform& t) const {
    return {a * t.a + b * t.c,          a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d,          tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // Stops the division by zero below.
    if (det == 0.0f) return identity();
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace tide
