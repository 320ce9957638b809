#pragma once
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::ScriptableVariables {

// A number in a range, with its position in the range as a fraction. Registered as "MinMaxFloatAsset"
// (the engine's particle range holds the plain name).
class MinMaxFloat : public engine::SettingsAsset {
public:
    bool calculatePercentUnclamped = false;
    float maxValue = 0.0f;
    float minValue = 0.0f;
    float currentValue = 0.0f;

    // 0 for an empty range; clamped to 0..1 unless calculatePercentUnclamped.
    float Percent() const;
};

}  // namespace Addons::Modules::ScriptableVariables
