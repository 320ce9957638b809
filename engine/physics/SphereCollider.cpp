/*
 * Turns a sphere collider's local centre and radius into a world-space shape, and registers the
 * radius as a field.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

Collider::ShapeKey SphereCollider::Key() const { return {center.x, center.y, center.z, radius, 0, 0, 0, 0}; }

void SphereCollider::Compute(const Matrix4x4& matrix, Quaternion rotation, Vector3 scale, WorldShape& out) const {
    out.kind = WorldShape::Kind::Sphere;
    out.center = matrix.MultiplyPoint3x4(center);
    out.rotation = rotation;
    // A negative radius counts by its size: -0.5 with scale (1, 3, 2) gives 1.5.
    out.radius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
    // Reads the centre and radius, so it comes last.
    out.ComputeBounds();
}

ISLE_TYPE(SphereCollider) { type.Base<Collider>().Field("radius", &SphereCollider::radius); }

}  // namespace engine
