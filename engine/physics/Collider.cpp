/*
 * Ties a collider's lifetime and enabled state to its registration with the physics world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Collider::Collider() : record_(std::make_unique<ColliderRecord>()) { record_->tag.collider = this; }

Collider::~Collider() {
    // A negative registryIndex means not registered, so there is nothing to remove.
    if (record_->registryIndex >= 0)
        if (auto* physics = PhysicsWorld::Find()) physics->Unregister(*this);
}

// The record's body is reported only while registered; otherwise the result is null.
Rigidbody* Collider::attachedRigidbody() const { return record_->registryIndex >= 0 ? record_->body : nullptr; }

void Collider::OnEnable() {
    if (auto* physics = PhysicsWorld::Get()) physics->Register(*this);
}

void Collider::OnDisable() {
    if (auto* physics = PhysicsWorld::Find()) physics->Unregister(*this);
}

ISLE_TYPE(Collider) {
    type.Base<Behaviour>().Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}

}  // namespace engine
