/*
 * Turns a box's local centre and size into world geometry, and exposes size to reflection.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

Collider::ShapeKey BoxCollider::Key() const { return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0}; }

void BoxCollider::Compute(const Matrix4x4& matrix, Quaternion rotation, Vector3 scale, WorldShape& out) const {
    out.kind = WorldShape::Kind::Box;
    out.center = matrix.MultiplyPoint3x4(center);
    out.rotation = rotation;
    // Absolute values keep extents non-negative: size -2 at scale 3 gives 3.
    out.halfExtents = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f};
    // Runs last, once the shape fields are filled.
    out.ComputeBounds();
}

ISLE_TYPE(BoxCollider) { type.Base<Collider>().Field("size", &BoxCollider::size); }

}  // namespace engine
