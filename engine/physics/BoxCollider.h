#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box of `size` (local units, scaled by the transform; zero allowed).
class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

protected:
    ShapeKey Key() const override;
    void Compute(const Matrix4x4& matrix, Quaternion rotation, Vector3 scale, WorldShape& out) const override;
};

}  // namespace engine
