/*
 * Wraps one Bullet rigid body, held in record_, behind the engine's component interface.
 * Velocities, forces and sleep state go straight to the Bullet body, while position and rotation
 * are read from and written to the Transform. Moves and center of mass changes are only noted in
 * the record, so they do nothing to the Bullet body at the moment of the call. Awake registers the
 * body with PhysicsWorld, and OnDestroy or the destructor takes it out again.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Rigidbody::Rigidbody() : record_(std::make_unique<BodyRecord>()) {
    auto& r = *record_;
    r.tag.body = this;
    r.compound = std::make_unique<btCompoundShape>(true, 0);
    // An inertia of 1/6 per axis is that of a solid unit cube of mass 1: 1/12 * (1 + 1). The null
    // motion state means Bullet pushes no poses out by itself.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, r.compound.get(), btVector3(1, 1, 1) / 6.0f);
    r.body = std::make_unique<btRigidBody>(info);
    r.body->setUserPointer(&r.tag);
    // Keeps Bullet's world from setting its own gravity on this body.
    r.body->setFlags(r.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

// Covers a body still registered when it is deleted. Find is used so that teardown never creates a
// physics world.
Rigidbody::~Rigidbody() {
    if (record_->registryIndex >= 0)
        if (auto* physics = PhysicsWorld::Find()) physics->Unregister(*this);
}

void Rigidbody::Awake() {
    if (auto* physics = PhysicsWorld::Get()) physics->Register(*this);
}

void Rigidbody::OnDestroy() {
    if (auto* physics = PhysicsWorld::Find()) physics->Unregister(*this);
}

Vector3 Rigidbody::velocity() const { return FromBt(record_->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vector3 value) {
    record_->body->setLinearVelocity(ToBt(value));
    // A zero velocity leaves a sleeping body asleep.
    if (value.sqrMagnitude() > 0) record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return FromBt(record_->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vector3 value) {
    record_->body->setAngularVelocity(ToBt(value));
    if (value.sqrMagnitude() > 0) record_->body->activate(true);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(Vector3 value) { transform()->SetPosition(value); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(Quaternion value) { transform()->SetRotation(value); }

// Only stores the target, so a later call replaces an earlier one that is still pending.
void Rigidbody::MovePosition(Vector3 target) { record_->movePosition = target; }
void Rigidbody::MoveRotation(Quaternion target) { record_->moveRotation = target.normalized(); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody& b = *record_->body;
    const btVector3 f = ToBt(force);
    // Bullet divides by mass, so the mass-independent modes multiply by it first: mass 2 and
    // acceleration 3 give force 6, and 6 / 2 is 3 again.
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(f); break;
        case ForceMode::Acceleration: b.applyCentralForce(f * m); break;
        case ForceMode::Impulse: b.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: b.applyCentralImpulse(f * m); break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody& b = *record_->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: b.applyTorque(t); break;
        case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Angular acceleration or velocity change, whatever the inertia.
            const btVector3 dw = t * b.getAngularFactor();
            if (mode == ForceMode::VelocityChange)
                b.setAngularVelocity(b.getAngularVelocity() + dw);
            else
                b.setAngularVelocity(b.getAngularVelocity() + dw * Time::fixedDeltaTime());
            break;
        }
    }
    b.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody& b = *record_->body;
    // Bullet expects the offset from the center of mass in world axes. Force (0, 10, 0) at offset
    // (2, 0, 0) gives torque (0, 0, 20).
    const btVector3 rel = ToBt(position - worldCenterOfMass());
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force: b.applyForce(ToBt(force), rel); break;
        case ForceMode::Acceleration: b.applyForce(ToBt(force) * m, rel); break;
        case ForceMode::Impulse: b.applyImpulse(ToBt(force), rel); break;
        case ForceMode::VelocityChange: b.applyImpulse(ToBt(force) * m, rel); break;
    }
    b.activate(true);
}

Vector3 Rigidbody::centerOfMass() const { return record_->com; }

void Rigidbody::SetCenterOfMass(Vector3 local) {
    record_->autoCom = false;
    record_->com = local;
    record_->dirty = true;
}

// com keeps its old value here, so centerOfMass() does not change on return.
void Rigidbody::ResetCenterOfMass() {
    record_->autoCom = true;
    record_->dirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const { return transform()->position() + transform()->rotation() * record_->com; }

void Rigidbody::Sleep() {
    btRigidBody& b = *record_->body;
    if (isKinematic) return;
    // Clearing both velocities keeps old motion from resuming on waking.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Forcing the state overrides even those activate() would leave in place; activate() then also
    // resets the idle timer.
    if (!isKinematic) record_->body->forceActivationState(ACTIVE_TAG);
    record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return record_->body->getActivationState() == ISLAND_SLEEPING; }

ISLE_TYPE(Rigidbody) {
    type.Base<Component>()
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace engine
