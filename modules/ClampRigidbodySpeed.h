/*
 * Declares a speed limit asset and the behaviour that applies it to a rigid body in each fixed
 * step.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules {

class ClampRigidbodySpeedSettings : public engine::SettingsAsset {
public:
    // Length of the velocity vector, all axes together, so falling counts too.
    float maxSpeed = 10.0f;
};

// Caps its body's speed each physics step.
class ClampRigidbodySpeed : public engine::Behaviour {
public:
    engine::Ptr<ClampRigidbodySpeedSettings> clampRigidbodySpeedSettings;
    // Filled by Awake from the same object, which replaces a value set earlier.
    engine::Ptr<engine::Rigidbody> rigidbody;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Addons::Modules
