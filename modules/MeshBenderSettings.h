#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::MeshBender {

class MeshBenderSettings : public engine::SettingsAsset {
public:
    float minBendPercent = 0.0f;
    float maxBendPercent = 0.0f;
    float maxCurvature = 0.0f;
    float bendLength = 1.0f;
    float initialBendPercent = 1.0f;
    int bendSegmentsAmount = 0;
    bool showGizmos = false;
    bool autoStraighten = false;
    float straightenTime = 0.0f;
    engine::AnimationCurve autoStraightenCurve;

    // The straightness (0 to 1) after `elapsed` seconds; the curve's end for a straightening of no time.
    float GetStraightnessPercent(float elapsed) const;
};

}  // namespace Addons::Modules::MeshBender
