/*
 * Builds a world-space capsule as a segment p0 to p1 plus a radius, and exposes its settings to
 * reflection.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

Collider::ShapeKey CapsuleCollider::Key() const {
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0, 0};
}

void CapsuleCollider::Compute(const Matrix4x4& matrix, Quaternion rotation, Vector3 scale, WorldShape& out) const {
    // An invalid direction falls back to y.
    const int axis = (direction >= 0 && direction <= 2) ? direction : 1;
    // The modulo picks the other two axes: axis 2 gives 0 and 1.
    const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    out.kind = WorldShape::Kind::Capsule;
    out.center = matrix.MultiplyPoint3x4(center);
    out.rotation = rotation;
    out.radius = std::fabs(radius) * radial;
    // Too small a height collapses the segment to a point, leaving a sphere.
    const float halfHeight = std::max(std::fabs(height) * scale[axis] * 0.5f, out.radius);
    Vector3 localAxis;
    localAxis[axis] = 1;
    const Vector3 worldAxis = rotation * localAxis;
    // Height 2 and radius 0.5 at unit scale put each end 0.5 from the centre.
    out.p0 = out.center - worldAxis * (halfHeight - out.radius);
    out.p1 = out.center + worldAxis * (halfHeight - out.radius);
    out.axis = axis;
    out.ComputeBounds();
}

ISLE_TYPE(CapsuleCollider) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
