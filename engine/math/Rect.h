/*
 * Stores a rectangle as a corner plus a size and derives its edges, centre and corners on demand.
 * Sizes may be negative, in which case the min edge lies beyond the max edge; nothing corrects
 * this on construction or in the setters. The containment and overlap tests reorder the edges in a
 * temporary copy when asked to.
 */
#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned 2D rectangle: position (x, y) is the min corner when width and height are positive.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    // The bounds are not sorted: an xmin of 5 with an xmax of 2 gives a width of -3.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // With a negative width this is less than xMin().
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge keeps the opposite edge in place.
    constexpr void SetXMin(float v) {
        // Width must be set first, because xMax() reads x. With x 2 and width 4, SetXMin(3) gives
        // width 6 - 3 = 3 and the right edge stays at 6; moving x first would leave width at 4 and
        // push that edge to 7.
        width = xMax() - v;
        x = v;
    }
    constexpr void SetYMin(float v) {
        // Height comes before y for the same reason.
        height = yMax() - v;
        y = v;
    }
    // Moving the max edge below x leaves a negative width.
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    // Moves the whole rectangle and keeps its size, unlike SetXMin and SetYMin.
    constexpr void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    // Grows or shrinks from (x, y), so the centre moves.
    constexpr void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    // Uses the current size; when changing both, call SetSize first or the centre will shift.
    constexpr void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // Min edges inclusive, max edges exclusive. allowInverse accepts negative width/height.
    constexpr bool Contains(Vector2 p, bool allowInverse = false) const {
        const Rect r = allowInverse ? Normalized() : *this;
        // Half-open edges let neighbouring rectangles share a border without both claiming a point
        // on it. Unless reordered, a negative size contains nothing: x 5 with width -3 asks for
        // p.x >= 5 and p.x < 2. Reordered, it covers 2 up to but not including 5.
        return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
    }
    constexpr bool Contains(Vector3 p, bool allowInverse = false) const {
        return Contains(Vector2(p), allowInverse);
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        const Rect a = allowInverse ? Normalized() : *this;
        const Rect b = allowInverse ? other.Normalized() : other;
        // Strict comparisons mean that touching is not overlapping: spans 0 to 2 and 2 to 4 give
        // false.
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }

    // (0,0) is the min corner, (1,1) the max corner; both clamp to the rectangle.
    static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
        // For a rectangle spanning 10 to 30 in x, n.x = 0.25 gives 15, and PointToNormalized takes
        // 15 back to 0.25.
        return {Mathf::Lerp(r.xMin(), r.xMax(), n.x), Mathf::Lerp(r.yMin(), r.yMax(), n.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 p) {
        return {Mathf::InverseLerp(r.xMin(), r.xMax(), p.x), Mathf::InverseLerp(r.yMin(), r.yMax(), p.y)};
    }

private:
    // Returns the same area with non-negative sizes and leaves this rectangle untouched.
    constexpr Rect Normalized() const {
        return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()), Mathf::Max(xMin(), xMax()),
                          Mathf::Max(yMin(), yMax()));
    }
};

// Compares the stored fields exactly, with no tolerance. Two rectangles covering the same area
// from opposite corners are unequal.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace engine
