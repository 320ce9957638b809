#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A collider's geometry in world space, as the exact query tests see it.
struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;  // box
    float radius = 0;     // sphere, capsule
    Vector3 p0, p1;       // capsule segment ends
    int axis = 1;         // capsule axis in the collider's frame
    Vector3 aabbMin, aabbMax;

    void ComputeBounds();

    // First entry of the ray (unit direction) within maxDistance. A ray that starts inside misses.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) const;
    bool OverlapsBox(Vector3 boxCenter, Vector3 boxHalfExtents, Quaternion boxRotation) const;
    bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const;
};

}  // namespace engine
