#pragma once
#include "engine/core/Ptr.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SettingsAsset.h"
#include "modules/MinMaxFloat.h"

namespace Addons::Modules::ChasingCamera {

// Tuning of a chasing camera.
class ChasingCameraSettings : public engine::SettingsAsset {
public:
    float lerpParamT = 0.1f;
    bool constraintPosX = false;
    bool constraintPosY = false;
    bool constraintPosZ = false;
    bool dynamicOffset = false;
    engine::Vector3 offsetFromTarget;
    engine::Vector3 maxOffsetFromTarget;
    engine::Ptr<ScriptableVariables::MinMaxFloat> minMaxFloatPercent;
    engine::AnimationCurve dynamicOffsetCurve;
    engine::Vector3 rotation;
    bool orthographic = false;
    bool useLateFixedUpdate = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;

    // offsetFromTarget, blended towards maxOffsetFromTarget by the curve (not clamped) with
    // dynamicOffset; without a range asset the curve is read at 0.
    engine::Vector3 GetOffset() const;
};

}  // namespace Addons::Modules::ChasingCamera
