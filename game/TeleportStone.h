#pragma once
#include "progression/ChestItem.h"

// The home stone as a pickup: once its flight to the character ends the stone is owned for good.
class TeleportStone : public ChestItem {
public:
    void Update() override;
    void OnItemPathEnded() override;
};
