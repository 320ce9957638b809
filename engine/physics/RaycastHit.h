#pragma once
#include "engine/core/Ptr.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ptr<Collider> collider;
    Ptr<Rigidbody> rigidbody;
    // The hit body's transform, or the collider's when it has no body.
    Ptr<Transform> transform;
};

}  // namespace engine
