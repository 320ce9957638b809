#pragma once
#include <string>

#include "engine/core/Component.h"

// The idle-income tower's trigger.
class IdleIncomeTrigger : public engine::Behaviour {
public:
    // Oil earned while the game was closed, from the last save time.
    void SetIncomeValue(const std::string& lastQuit);
};
