#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "toolkit/TransformComponent.h"

// A smoothed, spline-interpolated trail behind its object, drawn with a line renderer. Each axis of
// the recent positions follows the previous frame's trail by its mask curve (head at 1, tail near 0).
class SmoothTrail : public TransformComponent {
public:
    // Kept for designers; the trail is not cut at this length.
    float trailMaxLength = 0.0f;
    int prevPointsAmount = 0;
    float trailSimplifyValue = 0.0f;
    engine::AnimationCurve lerpMaskX;
    engine::AnimationCurve lerpMaskY;
    engine::AnimationCurve lerpMaskZ;
    int splineInterpolationValue = 0;
    engine::Ptr<engine::LineRenderer> trailRenderer;

    // Oldest first.
    std::vector<engine::Vector3> lastPositions;
    std::vector<engine::Vector3> prevTrailPositions;
    std::vector<engine::Vector3> trailPositions;

    engine::Color StartColor() const;
    void SetStartColor(engine::Color value);
    engine::Color EndColor() const;
    void SetEndColor(engine::Color value);

    // Takes (or adds) the line renderer when none is set and hides it from the inspector.
    void HideLineRenderer();

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
};
