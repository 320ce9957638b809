#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "modules/ScriptableVector3.h"

namespace Addons::Modules::RepeatPosition {

// Keeps its object at a shared position, each frame.
class RepeatPosition : public engine::Behaviour {
public:
    engine::Ptr<ScriptableVariables::ScriptableVector3> positionToRepeatSORead;
    void Update() override;
};

}  // namespace Addons::Modules::RepeatPosition
