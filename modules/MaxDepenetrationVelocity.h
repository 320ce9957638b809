#pragma once
#include "engine/core/Component.h"

namespace Addons::Modules {

// Sets how fast the physics may push its body out of overlaps, when the scene starts.
class MaxDepenetrationVelocity : public engine::Behaviour {
public:
    float maxDepenetrationVelocity = 10.0f;

    void Start() override;
};

}  // namespace Addons::Modules
