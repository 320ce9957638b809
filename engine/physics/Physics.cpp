/*
 * Static front end that passes each call on to the PhysicsWorld of the current world. Calls go
 * through PhysicsWorld::Get, which adds the system on first use and returns null when there is no
 * world, so the null branches here supply a default answer: false, zero, an empty list or a
 * standard setting. Box and sphere queries are first turned into a WorldShape with bounds, because
 * Overlap searches the broad phase by those bounds before it tests the exact shapes.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Signs of the extents are dropped, so (-1, 2, 1) asks for the same box as (1, 2, 1). The bounds
// come last, from the finished fields, since Overlap searches with them.
WorldShape BoxQuery(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = center;
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    s.rotation = orientation.normalized();
    s.ComputeBounds();
    return s;
}

WorldShape SphereQuery(Vector3 center, float radius) {
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    s.ComputeBounds();
    return s;
}

}  // namespace

Vector3 Physics::gravity() {
    auto* p = PhysicsWorld::Get();
    return p ? p->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(Vector3 value) {
    if (auto* p = PhysicsWorld::Get()) p->SetGravity(value);
}

bool Physics::queriesHitTriggers() {
    auto* p = PhysicsWorld::Get();
    return p ? p->queriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (auto* p = PhysicsWorld::Get()) p->SetQueriesHitTriggers(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (auto* p = PhysicsWorld::Get()) p->IgnoreLayerCollision(layer1, layer2, ignore);
}

// With no world the answer is false, meaning the pair is not ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    auto* p = PhysicsWorld::Get();
    return p && p->GetIgnoreLayerCollision(layer1, layer2);
}

// Find instead of Get: without a physics system no collider is registered, so there is nothing to
// sync and no reason to create one or log an error.
void Physics::SyncTransforms() {
    if (auto* p = PhysicsWorld::Find()) p->SyncTransforms();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    auto* p = PhysicsWorld::Get();
    return p && p->Raycast(origin, direction, maxDistance, layerMask, query, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    auto* p = PhysicsWorld::Get();
    return p && p->Raycast(origin, direction, maxDistance, layerMask, query, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, query);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction query) {
    auto* p = PhysicsWorld::Get();
    return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, query) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction query) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, query);
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction query) {
    auto* p = PhysicsWorld::Get();
    // A null list together with an empty span makes Overlap stop counting at the first accepted
    // collider, so the result is 0 or 1.
    return p && p->Overlap(BoxQuery(center, halfExtents, orientation), layerMask, query, nullptr, {}) > 0;
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction query) {
    std::vector<Collider*> out;
    if (auto* p = PhysicsWorld::Get()) p->Overlap(BoxQuery(center, halfExtents, orientation), layerMask, query, &out, {});
    return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction query) {
    auto* p = PhysicsWorld::Get();
    return p && p->Overlap(SphereQuery(center, radius), layerMask, query, nullptr, {}) > 0;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction query) {
    std::vector<Collider*> out;
    if (auto* p = PhysicsWorld::Get()) p->Overlap(SphereQuery(center, radius), layerMask, query, &out, {});
    return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction query) {
    // Overlap reads an empty span as a yes-or-no question and would return 1 for a hit, although
    // no entry could be written. Returning here keeps the result equal to the number of entries
    // filled.
    if (results.empty()) return 0;
    auto* p = PhysicsWorld::Get();
    return p ? p->Overlap(SphereQuery(center, radius), layerMask, query, nullptr, results) : 0;
}

}  // namespace engine
