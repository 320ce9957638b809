#pragma once
#include "game/SaveData.h"

// Copies the upgrade levels into a record and back.
class CharacterUpgradeLoader {
public:
    static CharacterUpgrade GetDataCharacter();
    static void LoadDataCharacter(const CharacterUpgrade& upgrade);
};
