/*
 * Limits the speed of the rigid body on its own object: Awake looks the body up and warns if it or
 * the settings are missing, and FixedUpdate then does nothing while either is absent.
 */
#include "modules/ClampRigidbodySpeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

ISLE_TYPE(ClampRigidbodySpeedSettings) {
    type.Base<engine::SettingsAsset>().Field("maxSpeed", &ClampRigidbodySpeedSettings::maxSpeed);
}

ISLE_TYPE(ClampRigidbodySpeed) {
    type.Base<engine::Behaviour>().Field("clampRigidbodySpeedSettings", &ClampRigidbodySpeed::clampRigidbodySpeedSettings);
}

void ClampRigidbodySpeed::Awake() {
    rigidbody = GetComponent<engine::Rigidbody>();
    if (!rigidbody || !clampRigidbodySpeedSettings)
        engine::Log::Warning("ClampRigidbodySpeed '" + gameObject()->name() + "' needs a rigid body and settings");
}

void ClampRigidbodySpeed::FixedUpdate() {
    if (!rigidbody || !clampRigidbodySpeedSettings) return;
    const float maxSpeed = clampRigidbodySpeedSettings->maxSpeed;
    const engine::Vector3 v = rigidbody->velocity();
    // Comparing squares spares a root for slow bodies, and a zero velocity does not get as far as
    // normalized(). With maxSpeed 5, (6, 0, 8) has 100 > 25 and becomes (3, 0, 4): same direction,
    // length 5.
    if (v.sqrMagnitude() > maxSpeed * maxSpeed) rigidbody->SetVelocity(v.normalized() * maxSpeed);
}

}  // namespace Addons::Modules
