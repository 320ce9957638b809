#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Animator.h"

namespace Addons::Modules::RandomAnimationStartTime {

// Restarts its animator's current state at a random phase when the scene starts.
class RandomAnimationStartTime : public engine::Behaviour {
public:
    engine::Ptr<engine::Animator> animator;
    void Start() override;
};

}  // namespace Addons::Modules::RandomAnimationStartTime
