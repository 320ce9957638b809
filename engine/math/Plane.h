#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Normal is Cross(b - a, c - a), normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr bool SameSide(Vector3 a, Vector3 b) const {
        const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    constexpr Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    constexpr Plane flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }

    // True when the ray hits the plane ahead of its origin; enter is the distance along the ray.
    // A ray parallel to the plane gives false with enter 0; a hit behind gives false with a negative enter.
    bool Raycast(const Ray& ray, float& enter) const {
        const float vdot = Vector3::Dot(ray.direction, normal);
        const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Abs(vdot) < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }
};

}  // namespace engine
