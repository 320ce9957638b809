/*
 * Holds the tuning values that AutoTorque reads, along with the named unit axes to choose from.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "modules/ExtendedSettingsAsset.h"

namespace Addons::Modules {

// The six axis choices offered to designers for a spin axis.
inline const std::vector<std::pair<std::string, engine::Vector3>>& SpinAxles() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::pair<std::string, engine::Vector3>> axles{
        {"X", {1, 0, 0}},           {"Y", {0, 1, 0}},           {"Z", {0, 0, 1}},
        {"X reversed", {-1, 0, 0}}, {"Y reversed", {0, -1, 0}}, {"Z reversed", {0, 0, -1}}};
    return axles;
}

class AutoTorqueSettings : public ScriptingExtensions::ExtendedSettingsAsset {
public:
    // AutoTorque multiplies by this vector without normalising it, so a length other than 1 scales
    // both the torque and the speed set at the limit.
    engine::Vector3 axisToSpinAround{0, 1, 0};
    bool autoSetRotationConstraints = false;
    bool constraintPosition = false;
    float maxAngularVelocity = 7.0f;
    float torquePerSec = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Force;

    const std::vector<std::pair<std::string, engine::Vector3>>& axles() const { return SpinAxles(); }
};

}  // namespace Addons::Modules
