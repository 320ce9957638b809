#pragma once
#include "progression/Booster.h"

// The speed booster: the character moves and digs `multiply` times faster while it runs.
class Speed : public Booster {
public:
    float multiply = 1;

    Speed() { Type = BoosterType::Speed; }
    Speed(const Speed& other) : Booster(other), multiply(other.multiply) {}

    void Initialize(Particles effects) override;
    void DestroyBooster() override;
    void Update(float deltaTime) override;
};
