#pragma once
#include "engine/scene/SettingsAsset.h"

// A cohort action of an ABVersion preset.
class Substitution : public engine::SettingsAsset {
public:
    virtual void Execute() {}
};

// Sets the two enemy flags.
class AB : public Substitution {
public:
    bool _isSpawnBigEnemies = false;
    bool _isSpawnSmallEnemies = false;
    void Execute() override;
};

// The same as AB.
class AllAB : public AB {};

// Sets the rewarded-video flag.
class Control : public Substitution {
public:
    bool isReward = false;
    void Execute() override;
};
