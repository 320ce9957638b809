#pragma once
#include "game/LevelData.h"

class LevelController;

// Turns an island's live state into a level-state record and back.
class LevelLoader {
public:
    static void LoadDataToLevel(LevelController& level, const LevelData& data);
    static LevelData GetDataFromLevelToSave(const LevelController& level);
};
