#pragma once
#include "engine/core/Component.h"

// Base of the pet's gift.
class PetBuff : public engine::Behaviour {
public:
    virtual void ActivateBuff() = 0;
};
