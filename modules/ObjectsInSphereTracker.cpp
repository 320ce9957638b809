/*
 * Finds the colliders in a sphere around the object and keeps the answer until FixedUpdate clears
 * the flag. Both getters go through Query, so the first one called after a physics step does the
 * search and later ones reuse it. Awake must run first, since it sizes the buffer that Query
 * fills.
 */
#include "modules/ObjectsInSphereTracker.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

ISLE_TYPE(ObjectsInSphereTracker) {
    type.Base<TransformComponent>()
        .Field("maxCollidersTriggerCount", &ObjectsInSphereTracker::maxCollidersTriggerCount)
        .Field("sphereOffset", &ObjectsInSphereTracker::sphereOffset)
        .Field("sphereRadius", &ObjectsInSphereTracker::sphereRadius)
        .Field("scaleAffectsRadius", &ObjectsInSphereTracker::scaleAffectsRadius)
        .Field("layerMask", &ObjectsInSphereTracker::layerMask)
        .Field("queryTriggerInteraction", &ObjectsInSphereTracker::queryTriggerInteraction);
}

void ObjectsInSphereTracker::Awake() {
    // The buffer's length caps how many colliders one query can report. It is set only here, so a
    // later change of maxCollidersTriggerCount does not resize it; a negative count gives an empty
    // buffer.
    collidersInTrigger.assign(static_cast<std::size_t>(std::max(0, maxCollidersTriggerCount)), nullptr);
}

void ObjectsInSphereTracker::FixedUpdate() { isAlreadyGotColliders = false; }

float ObjectsInSphereTracker::LargestScale() {
    const engine::Vector3 s = Scale();
    return std::max({s.x, s.y, s.z});
}

engine::Vector3 ObjectsInSphereTracker::SphereCenter() {
    // The offset is scaled before it is rotated, so it stretches along the object's own axes:
    // offset (1, 0, 0) at scale (2, 1, 1) becomes (2, 0, 0), then turns with the object.
    return Position() + Rotation() * engine::Vector3::Scale(sphereOffset, Scale());
}

float ObjectsInSphereTracker::SphereRadius() { return scaleAffectsRadius ? sphereRadius * LargestScale() : sphereRadius; }

void ObjectsInSphereTracker::SetSphereRadius(float value) {
    const float scale = scaleAffectsRadius ? LargestScale() : 1.0f;
    // Inverse of SphereRadius: at a largest scale of 2, a value of 3 is stored as 1.5 and reads
    // back as 3. The zero test avoids a division by zero.
    sphereRadius = scale != 0.0f ? value / scale : value;
}

void ObjectsInSphereTracker::Query() {
    // The raw pointers in the buffer cannot tell that a collider was destroyed, so the Ptr copies
    // in found_ are checked instead. A query that found nothing still counts as cached.
    if (isAlreadyGotColliders && std::all_of(found_.begin(), found_.end(), [](const auto& c) { return c; })) return;
    collidersInSphereCount =
        engine::Physics::OverlapSphereNonAlloc(SphereCenter(), SphereRadius(), collidersInTrigger, layerMask,
                                               queryTriggerInteraction);
    found_.assign(collidersInTrigger.begin(), collidersInTrigger.begin() + collidersInSphereCount);
    isAlreadyGotColliders = true;
}

int ObjectsInSphereTracker::CollidersInSphereCount() {
    Query();
    return collidersInSphereCount;
}

void ObjectsInSphereTracker::SetCollidersInSphereCount(int value) {
    // The ceiling is the last query's hit count, not the buffer's length, so stale entries behind
    // the hits stay out of reach. The next query overwrites the value.
    collidersInSphereCount = std::clamp(value, 0, static_cast<int>(found_.size()));
}

std::span<engine::Collider* const> ObjectsInSphereTracker::CollidersInSphere() {
    Query();
    return {collidersInTrigger.data(), static_cast<std::size_t>(collidersInSphereCount)};
}

}  // namespace Addons::Modules
