/*
 * Registers the chase camera's tuning fields by name with the type registry and works out how far
 * the camera stands from its target, a calculation that reads the asset and its optional range
 * asset and changes neither.
 */
#include "modules/ChasingCameraSettings.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"

namespace Addons::Modules::ChasingCamera {

ISLE_TYPE(ChasingCameraSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("lerpParamT", &ChasingCameraSettings::lerpParamT)
        .Field("constraintPosX", &ChasingCameraSettings::constraintPosX)
        .Field("constraintPosY", &ChasingCameraSettings::constraintPosY)
        .Field("constraintPosZ", &ChasingCameraSettings::constraintPosZ)
        .Field("dynamicOffset", &ChasingCameraSettings::dynamicOffset)
        .Field("offsetFromTarget", &ChasingCameraSettings::offsetFromTarget)
        .Field("maxOffsetFromTarget", &ChasingCameraSettings::maxOffsetFromTarget)
        .Field("minMaxFloatPercent", &ChasingCameraSettings::minMaxFloatPercent)
        .Field("dynamicOffsetCurve", &ChasingCameraSettings::dynamicOffsetCurve)
        .Field("rotation", &ChasingCameraSettings::rotation)
        .Field("orthographic", &ChasingCameraSettings::orthographic)
        .Field("useLateFixedUpdate", &ChasingCameraSettings::useLateFixedUpdate)
        .Field("fieldOfView", &ChasingCameraSettings::fieldOfView)
        .Field("orthographicSize", &ChasingCameraSettings::orthographicSize);
}

engine::Vector3 ChasingCameraSettings::GetOffset() const {
    // With dynamicOffset off, the range asset, the curve and maxOffsetFromTarget play no part.
    if (!dynamicOffset) return offsetFromTarget;
    const float percent = minMaxFloatPercent ? minMaxFloatPercent->Percent() : 0.0f;
    const float c = dynamicOffsetCurve.Evaluate(percent);
    // From (0, 2, -4) towards (0, 4, -8), a curve value of 0.5 gives (0, 3, -6). A value of 1.5
    // gives (0, 5, -10), beyond the maximum, so the curve itself has to stay within 0 to 1 if the
    // offsets are meant as limits.
    return offsetFromTarget + (maxOffsetFromTarget - offsetFromTarget) * c;
}

}  // namespace Addons::Modules::ChasingCamera
