#pragma once
#include "engine/core/Component.h"
#include "game/OnPlayerTrigger.h"

// A fog piece in the world: gone once the character walks into it.
class FogItemController : public engine::Behaviour {
public:
    engine::Ptr<OnPlayerTrigger> trigger;

    void Start() override;
};
