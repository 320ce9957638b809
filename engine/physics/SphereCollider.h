#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; the radius scales with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    ShapeKey Key() const override;
    void Compute(const Matrix4x4& matrix, Quaternion rotation, Vector3 scale, WorldShape& out) const override;
};

}  // namespace engine
