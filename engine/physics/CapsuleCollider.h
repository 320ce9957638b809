#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along local axis `direction` (0 x, 1 y, 2 z). `height` includes both caps and is never less
// than twice the radius; the radius scales with the largest of the other two scale axes.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    ShapeKey Key() const override;
    void Compute(const Matrix4x4& matrix, Quaternion rotation, Vector3 scale, WorldShape& out) const override;
};

}  // namespace engine
