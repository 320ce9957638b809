#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "modules/AutoTorqueSettings.h"

namespace Addons::Modules {

// Keeps a body spinning about one axis up to a speed limit.
class AutoTorque : public engine::Behaviour {
public:
    engine::Ptr<AutoTorqueSettings> settings;
    bool setCustomRotationPivot = false;
    engine::Ptr<engine::Transform> transformToRotateAround;
    engine::Ptr<engine::Rigidbody> rigidbody;

    void SetConstraints();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    engine::ListenerId settingsListener_ = 0;
};

}  // namespace Addons::Modules
