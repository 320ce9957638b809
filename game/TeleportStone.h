#pragma once
#include "engine/core/Component.h"

// The home stone as a pickup: once its flight to the character ends the stone is owned for good.
class TeleportStone : public engine::Behaviour {
public:
    void Update() override;
    void OnItemPathEnded();
};
