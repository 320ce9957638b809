#pragma once
#include <array>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

// Frustum planes (normals point inwards) in the order left, right, bottom, top, near, far.
class GeometryUtility {
public:
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // From a world-to-clip matrix (projection * worldToCamera).
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    // True when the box is inside or crosses every plane (may report boxes just outside a corner).
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine
