#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules {

// Tuning of a magnet: its reach, its pull by distance and what happens at the centre.
class MagnetSettings : public engine::SettingsAsset {
public:
    float radius = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float attractingForceInCenter = 1.0f;
    engine::AnimationCurve attractingForceByDistFromCenterCurve;
    float reachedCenterThreshold = 0.1f;
    bool setKinematicAfterReachingCenter = false;
    bool changeLayerOnReachedCenter = false;
    int layerToSwapToAfterReachingCenter = 0;  // a layer mask

    int LayerToSwapToAfterReachingCenter() const { return layerToSwapToAfterReachingCenter; }
    // The layer the mask names: its lowest set bit; -1 for an empty mask.
    int LayerIndexToSwapTo() const;
};

}  // namespace Addons::Modules
