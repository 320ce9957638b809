#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderRecord;

// Base of the collision shapes. A collider on an object with a Rigidbody, or on a child of one, is a part
// of that body; any other collider is static. Switching it off (enabled, object deactivated, destroyed)
// ends its contacts without exit events.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    // Centre in the object's local space; changes are picked up at the next physics step.
    Vector3 center;
    bool isTrigger = false;

    // The rigid body this collider is a part of (none for a static collider).
    Rigidbody* attachedRigidbody() const;
    // World-space geometry as of the last physics step or SyncTransforms.
    const WorldShape& worldShape() const { return shape_; }

    void OnEnable() override;
    void OnDisable() override;

    // Engine bookkeeping: the physics side of this component.
    ColliderRecord& physicsRecord() const { return *record_; }

protected:
    // Designer values that define the shape, compared each step to notice run-time changes.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey Key() const = 0;
    // Fills the world geometry from the transform (`rotation`, column `scale` magnitudes, `matrix`).
    virtual void Compute(const Matrix4x4& matrix, Quaternion rotation, Vector3 scale, WorldShape& out) const = 0;

private:
    friend class PhysicsWorld;
    WorldShape shape_;
    std::unique_ptr<ColliderRecord> record_;
};

}  // namespace engine
