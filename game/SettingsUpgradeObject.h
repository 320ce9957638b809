#pragma once
#include <vector>

#include "engine/scene/SettingsAsset.h"

// One upgrade level: its price and what it yields.
struct SettingsUpgrade {
    double Cost = 0;
    double ProductionUpgrade = 0;
};

// An upgrade table; levels past the last row grow by Multiply per level.
class SettingsUpgradeObject : public engine::SettingsAsset {
public:
    std::vector<SettingsUpgrade> Upgrade;
    float Multiply = 1;
};

class ExtensionSettingsUpgrade {
public:
    // The row for the level; past the table the last row times multiply^(level - n + 1).
    static SettingsUpgrade GetWithLevel(const std::vector<SettingsUpgrade>& rows, int level, float multiply);
};
