#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Follows the character, at an offset, every physics step.
class FogPlayerController : public engine::Behaviour {
public:
    engine::Vector3 offsetFollowPlayer;

    void FixedUpdate() override;
};
