#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;
class World;
struct ContactPoint;

// The physics of one world (Bullet underneath), added lazily the first time a collider or body needs it.
//
// Each fixed step: bodies and colliders are brought up to date with their transforms (a cheap matrix
// compare per collider), the world is stepped once, dynamic bodies write their pose back, and trigger
// and collision enter/stay/exit are worked out from the contacts found in the step. Events need a
// rigid body (dynamic or kinematic) on at least one side; collision events need a dynamic one.
// Registered colliders and bodies unregister themselves when switched off, so the raw pointers held
// here never outlive their targets.
class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current world's physics, created on first use (none, with a log line, when there is no world).
    static PhysicsWorld* Get();
    // The current world's physics if it exists.
    static PhysicsWorld* Find();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void PhysicsStep(float fixedDeltaTime) override;
    void OnObjectDestroyed(Object& object) override;
    void SyncTransforms();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 value) { gravity_ = value; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const { return (collisionMatrix_[a & 31] >> (b & 31)) & 1u; }

    // Queries (see Physics).
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction q,
                 RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction q);
    // Colliders overlapping a box or sphere query shape. Writes into `all` when given, else into
    // `limited` up to its size (an empty span just counts up to one). Returns how many were found.
    int Overlap(const WorldShape& query, int layerMask, QueryTriggerInteraction q, std::vector<Collider*>* all,
                std::span<Collider*> limited);


private:
    // A pair touching at the last step.
    struct PairState {
        uint64_t key = 0;
        Ptr<Collider> a, b;
        bool trigger = false;
    };
    // What a step's contact events are gathered in, kept from step to step (cpp).
    struct ContactBuffers;

    void SyncAll();
    // Colliders and bodies switched on since the last step are brought up to date before a query, so
    // values set right after creation are seen at once.
    void SyncFresh();
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void AddBodyToWorld(Rigidbody& body);
    void RemoveBodyFromWorld(Rigidbody& body);
    void AddOwnObject(Collider& collider);
    void RemoveOwnObject(Collider& collider);
    void DetachFromBody(Collider& collider);
    void WriteBack(Rigidbody& body);
    void RefreshPartShapes(Rigidbody& body);
    void WakeOverlapping(Vector3 min, Vector3 max);
    void PurgePairs(const Collider& collider);
    void GatherTouches(ContactBuffers& buffers) const;
    void GatherAndSendEvents();
    bool Accepts(const Collider& c, int layerMask, QueryTriggerInteraction q) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> fresh_;
    std::vector<Rigidbody*> freshBodies_;
    // By pair key, lowest first.
    std::vector<PairState> pairs_;
    std::unique_ptr<ContactBuffers> contactBuffers_;
    unsigned attachEpoch_ = 1;

    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    uint32_t collisionMatrix_[32];
};

}  // namespace engine
