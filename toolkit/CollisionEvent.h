#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

// The engine has no 2D physics: these stand for its contact record and collider, and the two 2D
// events below are never raised.
struct Collision2D;
class Collider2D;

// Relays the contact callbacks of its own object as events, for components on other objects.
class CollisionEvent : public engine::Behaviour {
public:
    engine::Event<const engine::Collision&> CollisionEnter;
    engine::Event<const engine::Collision&> CollisionStay;
    engine::Event<const engine::Collision&> CollisionExit;
    engine::Event<const Collision2D&> CollisionEnter2D;
    engine::Event<Collider2D*> TriggerEnter2D;
    engine::Event<engine::Collider*> TriggerEnter;
    engine::Event<engine::Collider*> TriggerExit;

    // The first collider on this object at creation; the relay itself never reads it.
    engine::Collider* Collider() const { return collider.get(); }
    void SetCollider(engine::Collider* value) { collider = engine::Ptr<engine::Collider>(value); }

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override { CollisionEnter.Invoke(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { CollisionStay.Invoke(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { CollisionExit.Invoke(collision); }
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter.Invoke(other); }
    void OnTriggerExit(engine::Collider* other) override { TriggerExit.Invoke(other); }

private:
    engine::Ptr<engine::Collider> collider;
};
