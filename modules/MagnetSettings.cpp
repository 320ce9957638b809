/*
 * Registers the magnet's tuning fields with the engine's type registry and turns the layer mask
 * into the single layer index to swap to.
 */
#include "modules/MagnetSettings.h"

#include <bit>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"

namespace Addons::Modules {

ISLE_TYPE(MagnetSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("radius", &MagnetSettings::radius)
        .Field("forceMode", &MagnetSettings::forceMode)
        .Field("attractingForceInCenter", &MagnetSettings::attractingForceInCenter)
        .Field("attractingForceByDistFromCenterCurve", &MagnetSettings::attractingForceByDistFromCenterCurve)
        .Field("reachedCenterThreshold", &MagnetSettings::reachedCenterThreshold)
        .Field("setKinematicAfterReachingCenter", &MagnetSettings::setKinematicAfterReachingCenter)
        .Field("changeLayerOnReachedCenter", &MagnetSettings::changeLayerOnReachedCenter)
        .Field("layerToSwapToAfterReachingCenter", &MagnetSettings::layerToSwapToAfterReachingCenter);
}

// A mask of 8 (bit 3) gives 3, and 12 (bits 2 and 3) gives 2. The empty mask is tested first
// because countr_zero(0) returns the bit width, not -1.
int MagnetSettings::LayerIndexToSwapTo() const {
    const auto bits = static_cast<unsigned>(layerToSwapToAfterReachingCenter);
    return bits == 0 ? -1 : std::countr_zero(bits);
}

}  // namespace Addons::Modules
