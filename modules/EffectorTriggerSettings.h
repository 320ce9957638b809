#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules {

enum class AutoRemoveType { None = 0, Disable = 1, Destroy = 2 };

// Tuning of an effector trigger: what it does to a body that enters (or leaves) it.
class EffectorTriggerSettings : public engine::SettingsAsset {
public:
    int layerMaskToEffect = 0;
    bool useExitEventInsteadOfEnter = false;
    bool changeDrag = false;
    float dragToSetOnEvent = 0.0f;
    bool resetVelocityOnEvent = false;
    bool changeLayerMask = false;
    std::string layerMaskToSetOnEvent;
    engine::Vector3 forceToAddOnEnter;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    AutoRemoveType autoRemoveType = AutoRemoveType::None;
    float delayBeforeRemove = 0.0f;
};

}  // namespace Addons::Modules
