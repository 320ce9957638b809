#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, towards the receiver.
    Vector3 normal;
    float separation = 0;
    Ptr<Collider> thisCollider;
    Ptr<Collider> otherCollider;
};

// What a receiver of a collision callback learns about the other side.
class Collision {
public:
    Ptr<Collider> collider;
    Ptr<Rigidbody> rigidbody;
    Ptr<GameObject> gameObject;
    // The other body's transform, or the other collider's when it has no body.
    Ptr<Transform> transform;
    // Velocity of the other side relative to the receiver, from before the step (linear only).
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
