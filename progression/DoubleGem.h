#pragma once
#include "progression/Booster.h"

// The double-gem booster: each gem taken from the ground counts `addative` times while it runs.
class DoubleGem : public Booster {
public:
    int addative = 1;

    DoubleGem() { Type = BoosterType::DoubleGem; }
    DoubleGem(const DoubleGem& other) : Booster(other), addative(other.addative) {}

    void Initialize(Particles effects) override;
    void DestroyBooster() override;
    void Update(float deltaTime) override;
};
