#pragma once
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toolkit/TransformComponent.h"

namespace Addons::Modules {

// Which colliders lie in a sphere about the object, queried at most once per physics step.
class ObjectsInSphereTracker : public TransformComponent {
public:
    int maxCollidersTriggerCount = 500;
    engine::Vector3 sphereOffset;
    float sphereRadius = 1.0f;
    bool scaleAffectsRadius = false;
    int layerMask = engine::Physics::DefaultRaycastLayers;
    engine::QueryTriggerInteraction queryTriggerInteraction = engine::QueryTriggerInteraction::Collide;
    std::vector<engine::Collider*> collidersInTrigger;
    bool isAlreadyGotColliders = false;
    int collidersInSphereCount = 0;

    engine::Vector3 SphereCenter();
    float SphereRadius();
    // With scaleAffectsRadius the value is stored unscaled (as is when the scale is 0).
    void SetSphereRadius(float value);
    int CollidersInSphereCount();
    // Kept within 0 and the result array's length.
    void SetCollidersInSphereCount(int value);
    // Valid until the next physics step (a query whose colliders were destroyed since runs again).
    std::span<engine::Collider* const> CollidersInSphere();

    void Awake() override;
    void FixedUpdate() override;

private:
    float LargestScale();
    void Query();

    std::vector<engine::Ptr<engine::Collider>> found_;
};

}  // namespace Addons::Modules
