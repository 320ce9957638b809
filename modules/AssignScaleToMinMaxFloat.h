#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "modules/MinMaxFloat.h"

namespace Addons::Modules::ScriptableVariables {

// Feeds the object's local x scale into a ranged number when it changes.
class AssignScaleToMinMaxFloat : public engine::Behaviour {
public:
    engine::Ptr<MinMaxFloat> minMaxScale;

    void Awake() override;
    void Update() override;

private:
    // False (logged once) without a ranged number.
    bool HasTarget();

    engine::Ptr<engine::Transform> cachedTransform;
    float lastScaleUpdated = 0.0f;
    bool warned_ = false;
};

}  // namespace Addons::Modules::ScriptableVariables
