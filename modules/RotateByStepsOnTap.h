#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules {

class RotateByStepsOnTapSettings : public engine::SettingsAsset {
public:
    float distanceBetweenLegs = 1.0f;
    float torquePerSec = 10.0f;
    float maxAngularVelocity = 7.0f;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    engine::Vector3 axisToSpinAround{0, 1, 0};
};

// Steps a body along by pivoting on one of two legs; each tap switches legs.
class RotateByStepsOnTap : public engine::Behaviour {
public:
    engine::Ptr<RotateByStepsOnTapSettings> settings;
    engine::Ptr<engine::Rigidbody> rigidbody;
    bool constraintIsOnLeftLeg = false;
    bool needToSwitchLeg = false;
    engine::Vector3 lastScaleWhenRecalculatedCenterOfMass;
    engine::Event<engine::Vector3> CenterOfMassChanged;

    void UpdateSettings();
    void SetConstraintOnOtherLeg();
    // The leg is the body's own forward (local +z) crossed with the axis, in the body's frame.
    void RecalculateCenterOfMass();

    void Awake() override;
    void Start() override { SetConstraintOnOtherLeg(); }
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace Addons::Modules
