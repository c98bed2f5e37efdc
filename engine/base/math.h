// Plane geometry for the scene graph: points, sizes, rectangles and 2D affine transforms.
//
// Coordinates are in design units (768 x 1024 portrait, origin bottom left, y up) unless a
// function says otherwise. Rotations are in degrees, clockwise, as nodes use them.
#pragma once

#include <cmath>

namespace tide {

constexpr float kPi = 3.14159265358979323846f;

inline float degreesToRadians(float degrees) { return degrees * kPi / 180.0f; }
inline float radiansToDegrees(float radians) { return radians * 180.0f / kPi; }

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Angle of the vector from the positive x axis, in radians, counter-clockwise.
    float angle() const { return std::atan2(y, x); }
    Vec2 normalized() const {
        float len = length();
        return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
    }
    // Linear interpolation: this at t = 0, o at t = 1.
    Vec2 lerp(Vec2 o, float t) const { return *this + (o - *this) * t; }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // A rectangle of zero (or negative) width or height is empty: it holds no point and
    // meets nothing. That is what keeps a node at scale 0 from ever being hit.
    bool isEmpty() const { return !(size.width > 0.0f && size.height > 0.0f); }

    // Edges count as inside.
    bool containsPoint(Vec2 p) const {
        return !isEmpty() && p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() &&
               p.y <= getMaxY();
    }
    // Two rectangles meet when they overlap or share an edge; empty ones never meet.
    bool intersectsRect(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && getMinX() <= o.getMaxX() && o.getMinX() <= getMaxX() &&
               getMinY() <= o.getMaxY() && o.getMinY() <= getMaxY();
    }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const;
};

// x' = a·x + c·y + tx,  y' = b·x + d·y + ty
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation by the given degrees, as a node's rotation turns it.
    static AffineTransform rotationClockwise(float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    // The transform that applies `this` first and then `then`.
    AffineTransform followedBy(const AffineTransform& then) const;
    // The inverse; a transform that flattens the plane (a scale of 0) has none and gives the
    // identity, so callers that hit-test check isInvertible() first.
    AffineTransform inverted() const;
    bool isInvertible() const { return a * d - b * c != 0.0f; }
    bool operator==(const AffineTransform&) const = default;
};

}  // namespace tide
