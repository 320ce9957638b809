/*
 * Holds the tuning values that Trajectory reads for its preview, with no state of a running
 * launch.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules {

class TrajectorySettings : public engine::SettingsAsset {
public:
    bool useLineRendererInsteadOfDots = false;
    engine::Ptr<engine::GameObject> dotPrefab;
    engine::Ptr<engine::GameObject> linePrefab;
    engine::Ptr<engine::GameObject> landingPointCursorPrefab;
    float timeStepBetweenPoints = 0.02f;
    // Together with the time step this sets the previewed time: (150 - 1) * 0.02 = 2.98 seconds by
    // default.
    int pointsAmountToSimulate = 150;
    bool showLandingPoint = false;
    engine::Vector3 landingPointCursorOffset;
    bool lerpDotsMaterialAlpha = false;
    engine::AnimationCurve lerpAlphaCurve;
    int collisionLayerMask = engine::Physics::DefaultRaycastLayers;
    // Degrees per second, before the total is rounded up to full turns.
    float rawDesiredRotationPerSecInAir = 360.0f;
};

}  // namespace Addons::Modules
