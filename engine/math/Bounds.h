/*
 * Box queries and growth on top of a centre and half-size representation. Corners are derived on
 * demand by min() and max(), and growing the box to cover a point or another box goes back through
 * SetMinMax, which recomputes both stored fields. The tests treat the box as closed, so touching
 * boxes intersect, and they rely on non-negative extents.
 */
#pragma once
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box. Faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(Vector3 s) { extents = s * 0.5f; }
    // Expects min <= max on each axis; otherwise extents turn negative and Contains rejects every
    // point.
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr void Encapsulate(Vector3 point) {
        // Both corners are computed as arguments before SetMinMax overwrites the fields they
        // derive from.
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& b) const {
        const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    // Point of the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
    // Left squared to spare a square root, so compare it with a squared radius.
    constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    // Distance along the ray to the first face hit; 0 when the origin is inside or on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const {
        distance = 0.0f;
        const Vector3 lo = min(), hi = max();
        // Starting at 0 drops the part of the line behind the origin and leaves 0 when the origin
        // is inside.
        float tNear = 0.0f;
        float tFar = Mathf::Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float o = ray.origin[axis], d = ray.direction[axis];
            // Parallel to this pair of faces: the ray either misses outright or this axis sets no
            // limit, and the division is avoided.
            if (Mathf::Abs(d) < 1e-12f) {
                if (o < lo[axis] || o > hi[axis]) return false;
                continue;
            }
            float t0 = (lo[axis] - o) / d;
            float t1 = (hi[axis] - o) / d;
            // A negative direction meets the high face first.
            if (t0 > t1) std::swap(t0, t1);
            tNear = Mathf::Max(tNear, t0);
            tFar = Mathf::Min(tFar, t1);
            // The ray is in the box only where all axis intervals overlap. Faces at 1 and 3 with
            // origin 0 and direction 2 give the interval 0.5 to 1.5.
            if (tNear > tFar) return false;
        }
        distance = tNear;
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
