/*
 * Spins a rigid body about a centre of mass moved to one side, and swaps sides on a tap. Update
 * only records the tap; the next physics step performs the switch, then applies torque and
 * straightens the body. Start makes the first switch, so the flag goes from false to true and the
 * left leg comes first.
 */
#include "modules/RotateByStepsOnTap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "modules/TouchInput.h"

namespace Addons::Modules {

ISLE_TYPE(RotateByStepsOnTapSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("distanceBetweenLegs", &RotateByStepsOnTapSettings::distanceBetweenLegs)
        .Field("torquePerSec", &RotateByStepsOnTapSettings::torquePerSec)
        .Field("maxAngularVelocity", &RotateByStepsOnTapSettings::maxAngularVelocity)
        .Field("forceMode", &RotateByStepsOnTapSettings::forceMode)
        .Field("axisToSpinAround", &RotateByStepsOnTapSettings::axisToSpinAround);
}

ISLE_TYPE(RotateByStepsOnTap) {
    type.Base<engine::Behaviour>()
        .Field("settings", &RotateByStepsOnTap::settings)
        .Method("UpdateSettings", &RotateByStepsOnTap::UpdateSettings)
        .Method("SetConstraintOnOtherLeg", &RotateByStepsOnTap::SetConstraintOnOtherLeg)
        .Method("RecalculateCenterOfMass", &RotateByStepsOnTap::RecalculateCenterOfMass);
}

void RotateByStepsOnTap::Awake() {
    rigidbody = GetComponent<engine::Rigidbody>();
    if (!rigidbody || !settings) {
        engine::Log::Warning("RotateByStepsOnTap '" + gameObject()->name() + "' needs a rigid body and settings");
        return;
    }
    UpdateSettings();
}

void RotateByStepsOnTap::UpdateSettings() {
    // Only this value has to be pushed to the body. Torque and force mode are read on every
    // physics step, while a new leg distance waits for the next recalculation.
    if (rigidbody && settings) rigidbody->maxAngularVelocity = settings->maxAngularVelocity;
}

void RotateByStepsOnTap::Update() {
    if (TouchInput::Pressed()) needToSwitchLeg = true;
}

void RotateByStepsOnTap::SetConstraintOnOtherLeg() {
    needToSwitchLeg = false;
    constraintIsOnLeftLeg = !constraintIsOnLeftLeg;
    // Spin gathered around the old leg must not carry over to the new one, where the torque runs
    // the other way.
    if (rigidbody) rigidbody->SetAngularVelocity(engine::Vector3::zero());
    RecalculateCenterOfMass();
}

void RotateByStepsOnTap::RecalculateCenterOfMass() {
    if (!rigidbody || !settings) return;
    const engine::Vector3 scale = transform()->localScale();
    lastScaleWhenRecalculatedCenterOfMass = scale;
    const engine::Vector3 axis = settings->axisToSpinAround;
    const engine::Vector3 forward = engine::Vector3::forward();
    // Swapping the operands flips the side: axis (0, 1, 0) gives (1, 0, 0) for the left leg and
    // (-1, 0, 0) for the other. With a distance of 1 the shift is 0.5 along x.
    const engine::Vector3 n = (constraintIsOnLeftLeg ? engine::Vector3::Cross(axis, forward)
                                                     : engine::Vector3::Cross(forward, axis))
                                  .normalized();
    const engine::Vector3 shift = n * settings->distanceBetweenLegs * 0.5f;
    // The shift is added to the body's default centre; without the reset, repeated calls would
    // pile their shifts up.
    rigidbody->ResetCenterOfMass();
    rigidbody->SetCenterOfMass(rigidbody->centerOfMass() + shift * scale.x);
    // Listeners get the shift before scaling by x.
    if (!CenterOfMassChanged.Empty()) CenterOfMassChanged.Invoke(shift);
}

void RotateByStepsOnTap::FixedUpdate() {
    if (!rigidbody || !settings) return;
    if (needToSwitchLeg) SetConstraintOnOtherLeg();
    const engine::Vector3 scale = transform()->localScale();
    const engine::Vector3 last = lastScaleWhenRecalculatedCenterOfMass;
    // The comparison is with the scale used for the last recalculation, not the last step, so slow
    // growth adds up until it counts.
    if (std::fabs(scale.x - last.x) >= 0.001f || std::fabs(scale.y - last.y) >= 0.001f ||
        std::fabs(scale.z - last.z) >= 0.001f)
        RecalculateCenterOfMass();
    const float sign = constraintIsOnLeftLeg ? 1.0f : -1.0f;
    rigidbody->AddTorque(settings->axisToSpinAround * (sign * settings->torquePerSec * engine::Time::fixedDeltaTime()),
                         settings->forceMode);
    // Only the turn about y is kept; tilt about x and z is dropped on each physics step.
    const engine::Vector3 euler = rigidbody->rotation().eulerAngles();
    rigidbody->SetRotation(engine::Quaternion::Euler(0.0f, euler.y, 0.0f));
}

}  // namespace Addons::Modules
