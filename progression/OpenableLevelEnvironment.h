#pragma once
#include "engine/core/Component.h"

// Base of the openable things of a level; the level state saves the used flag.
class OpenableLevelEnvironment : public engine::Behaviour {
public:
    bool isUsedChest = false;
};
