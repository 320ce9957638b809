/*
 * Derives six normalised planes from a camera's matrices and tests axis-aligned boxes against
 * them. The camera overload only multiplies the matrices and passes the product to the matrix
 * overload.
 */
#include "engine/render/GeometryUtility.h"

#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // Each plane is row 3 plus or minus another row, because a clip-space point is inside while -w
    // <= x, y, z <= w.
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto make = [](Vector4 v) {
        const Vector3 n{v.x, v.y, v.z};
        const float len = n.magnitude();
        Plane p;
        if (len > 0.0f) {
            p.normal = n / len;
            p.distance = v.w / len;
        }
        return p;
    };
    auto add = [](Vector4 a, Vector4 b) { return Vector4{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; };
    auto sub = [](Vector4 a, Vector4 b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
    return {make(add(r3, r0)), make(sub(r3, r0)), make(add(r3, r1)),
            make(sub(r3, r1)), make(add(r3, r2)), make(sub(r3, r2))};
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box corner furthest along the plane normal.
        const Vector3 e = bounds.extents;
        // With normal (1, 0, 0) and extents (2, 1, 1) the reach is 2, so a centre 3 behind the
        // plane is rejected while one exactly 2 behind still passes.
        const float reach = Mathf::Abs(p.normal.x) * e.x + Mathf::Abs(p.normal.y) * e.y + Mathf::Abs(p.normal.z) * e.z;
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
