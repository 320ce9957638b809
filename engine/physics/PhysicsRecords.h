#pragma once
// Internal: the Bullet side of colliders and bodies. Only the physics sources include this.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Stored in each Bullet object's user pointer: which collider or body it stands for.
struct PhysicsTag {
    Collider* collider = nullptr;  // own object of a static or trigger collider
    Rigidbody* body = nullptr;     // compound object of a body
};

struct ColliderRecord {
    PhysicsTag tag;
    int registryIndex = -1;
    // Sync state: what the Bullet side was built from.
    bool synced = false;
    Matrix4x4 matrix;
    std::array<float, 8> key{};
    bool trigger = false;
    int layer = 0;
    const Transform* parent = nullptr;
    unsigned attachEpoch = 0;
    Rigidbody* body = nullptr;  // attached body (kept up to date by the physics world)
    // Pose relative to the body frame (solid parts only): centre, rotation, dimensions.
    std::array<float, 11> relative{};
    // Own Bullet object for a static collider or a trigger.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::array<float, 4> shapeDims{};
    bool inWorld = false;
};

struct BodyRecord {
    PhysicsTag tag;
    int registryIndex = -1;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> parts;       // solid parts wanted
    std::vector<Collider*> builtParts;  // compound children, in order
    std::vector<Collider*> triggers;    // trigger colliders that follow the body
    bool dirty = true;                  // compound needs a rebuild
    float maxDepenetrationVelocity = 1e32f;
    bool inWorld = false;
    bool kinematicInWorld = false;
    bool hasMatrix = false;
    Matrix4x4 matrix;  // transform's world matrix when last synced or written
    Vector3 com;
    bool autoCom = true;
    float builtMass = -1;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    Vector3 preStepVelocity;
    btVector3 preStepOrigin;
    btQuaternion preStepRotation;
    bool wroteMove = false;  // a kinematic move was applied this step
};

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace engine
