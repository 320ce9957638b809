/*
 * Pulls rigid bodies towards the object's centre while they stay inside its sphere trigger. Awake
 * finds the collider if none is assigned and sizes it from the settings; each trigger-stay call
 * then handles arrival at the centre and applies the force.
 */
#include "modules/Magnet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

ISLE_TYPE(Magnet) {
    type.Base<engine::Behaviour>()
        .Field("settings", &Magnet::settings)
        .Field("collider", &Magnet::collider)
        .Method("UpdateCollider", &Magnet::UpdateCollider);
}

void Magnet::Awake() {
    if (!collider) collider = GetComponent<engine::SphereCollider>();
    UpdateCollider();
}

void Magnet::UpdateCollider() {
    if (!collider || !settings) {
        engine::Log::Warning("Magnet '" + gameObject()->name() + "' needs a sphere collider and settings");
        return;
    }
    collider->radius = settings->radius;
}

void Magnet::OnTriggerStay(engine::Collider* other) {
    if (!settings || !other) return;
    const engine::Ptr<engine::Rigidbody> body(other->attachedRigidbody());
    if (!body) {
        if (!warned_) engine::Log::Warning("Magnet '" + gameObject()->name() + "': '" + other->gameObject()->name() +
                                           "' has no rigid body; not pulled");
        // Set at the first collider without a body, so later ones are skipped silently instead of
        // logging on every call.
        warned_ = true;
        return;
    }
    const MagnetSettings& s = *settings;
    const engine::Vector3 d = transform()->position() - other->transform()->position();
    const float r = d.magnitude();
    if (r <= s.reachedCenterThreshold) {
        if (s.setKinematicAfterReachingCenter) {
            body->isKinematic = true;
            body->transform()->SetPosition(transform()->position());
        }
        if (s.changeLayerOnReachedCenter) {
            // The mask names the layer by its lowest set bit.
            const int layer = s.LayerIndexToSwapTo();
            if (layer >= 0) other->gameObject()->SetLayer(layer);
        }
        if (!AttractableObjectReachedCenter.Empty()) AttractableObjectReachedCenter.Invoke(other);
    }
    // Tested again because listeners to the event just raised may have destroyed the body.
    if (!body) return;
    // Points from the body to the magnet at unit length: an offset of (0, 3, 4) has r = 5 and
    // gives (0, 0.6, 0.8). Near zero distance the division is avoided and no force results.
    const engine::Vector3 direction = r <= 0.00001f ? engine::Vector3::zero() : d / r;
    body->AddForce(direction * s.attractingForceInCenter * s.attractingForceByDistFromCenterCurve.Evaluate(r), s.forceMode);
}

}  // namespace Addons::Modules
