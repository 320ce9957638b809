/*
 * Stores the values that the drag rotator reads while it runs, along with two change handlers that
 * switch the other drag direction on when one is switched off.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/SettingsAsset.h"
#include "modules/AutoTorqueSettings.h"

namespace Modules::RotateByInput {

// Tuning of the finger-drag rotator.
class RotateByInputSettings : public engine::SettingsAsset {
public:
    bool trackHorizontalDrag = true;
    bool trackVerticalDrag = false;
    // Degrees added to each Euler angle per degree of drag, so a negative component reverses the
    // turn.
    engine::Vector3 horizontalFingerDeltaRotatesAroundAxis{0, 1, 0};
    engine::Vector3 verticalFingerDeltaRotatesAroundAxis{1, 0, 0};
    bool limitMaxXRotation = false;
    bool limitMaxYRotation = false;
    bool limitMaxZRotation = false;
    // Half-width in degrees of the arc around the starting angle; it takes effect only while the
    // matching limit flag is on.
    float xRotationMaxAbsValue = 0.0f;
    float yRotationMaxAbsValue = 0.0f;
    float zRotationMaxAbsValue = 0.0f;
    float degreesPerFingerHorizontalInch = 90.0f;
    float degreesPerFingerVerticalInch = 90.0f;
    bool limitMaxAngleDeltaPerSec = false;
    float maxDegreesDeltaPerSec = 360.0f;
    bool rotateRBInsteadOfTransform = false;

    const auto& axles() const { return Addons::Modules::SpinAxles(); }
    // At least one finger axis stays tracked.
    void OnTrackVerticalDragChanged() {
        if (!trackVerticalDrag) trackHorizontalDrag = true;
    }
    void OnTrackHorizontalDragChanged() {
        if (!trackHorizontalDrag) trackVerticalDrag = true;
    }
};

}  // namespace Modules::RotateByInput
