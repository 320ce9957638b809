#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Shows the HUD's booster buttons of the look the cohort uses.
class BoosterABManager : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::GameObject>> defaultBoosters, newBoosters;

    void Start() override;
};
