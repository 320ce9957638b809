#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/SaveCodecs.h"

struct CharacterUpgrade {
    int FloorLevel = 0;
    int BalonLevel = 0;
    int PickLevel = 0;

    // Levels for the next island: floors back to 0, tank and pick kept.
    static CharacterUpgrade GetDataToNewLevel();
};

struct CharacterCurrency {
    double Money = 0;
    std::vector<double> Oil;
    std::vector<int> GemsIndex;
    bool Teleport = false;
    bool Pet = false;
    int IndexPickOpen = 0;
    int countFloors = 0;
    int FixIdleIncome = 0;
    bool vibrationEnable = false;
    bool OpenPower = false;
    int BoosterPower = 0;
    bool OpenDoubleGem = false;
    int BoosterDoubleGem = 0;
    bool OpenSpeed = false;
    int BoosterSpeed = 0;
};

struct RandomLevelData {
    double lastCostLevel = 0;
    std::array<int, 2> twoLastLevels{0, 0};
    bool isEndLevel = false;

    static RandomLevelData GetNewObject(bool isEndLevel);
};

// The save record under "game". Sub-records are absent (null) until a full save writes them.
struct SaveData {
    int indexLevel = 0;
    std::optional<::CharacterUpgrade> characterUpgrade;
    std::optional<CharacterCurrency> currency;
    std::optional<::RandomLevelData> RandomLevelData;
    std::optional<std::string> lastQuit;
    bool isOpenDebug = false;

    // The sub-record, made empty when absent.
    CharacterCurrency& Currency() {
        if (!currency) currency.emplace();
        return *currency;
    }
    ::CharacterUpgrade& CharacterUpgrade() {
        if (!characterUpgrade) characterUpgrade.emplace();
        return *characterUpgrade;
    }
};
