/*
 * Works out where a value lies in its range as a fraction, and registers the fields.
 */
#include "modules/MinMaxFloat.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ScriptableVariables {
namespace {

void Describe(engine::TypeBuilder<MinMaxFloat>& type) {
    type.Base<engine::SettingsAsset>()
        .Field("calculatePercentUnclamped", &MinMaxFloat::calculatePercentUnclamped)
        .Field("maxValue", &MinMaxFloat::maxValue)
        .Field("minValue", &MinMaxFloat::minValue)
        .Field("currentValue", &MinMaxFloat::currentValue);
}
[[maybe_unused]] const bool declared = engine::TypeRegistry::Declare<MinMaxFloat>("MinMaxFloatAsset", &Describe);

}  // namespace

float MinMaxFloat::Percent() const {
    // Equal bounds would divide by zero below.
    if (minValue == maxValue) return 0.0f;
    // With 10 to 20 and a value of 25 this is 1.5, returned as 1 when clamped.
    const float p = (currentValue - minValue) / (maxValue - minValue);
    return calculatePercentUnclamped ? p : std::clamp(p, 0.0f, 1.0f);
}

}  // namespace Addons::Modules::ScriptableVariables
