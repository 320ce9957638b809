#pragma once
#include "progression/Booster.h"

// The power booster: the pick hits `multiply` times harder while it runs.
class Power : public Booster {
public:
    float multiply = 1;

    Power() { Type = BoosterType::Power; }
    Power(const Power& other) : Booster(other), multiply(other.multiply) {}

    void Initialize(Particles effects) override;
    void DestroyBooster() override;
    void Update(float deltaTime) override;
};
