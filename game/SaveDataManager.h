#pragma once
#include <optional>
#include <string>

#include "game/LevelData.h"
#include "game/SaveData.h"

// The save store over the key-value store: "game", "levelData" and "allPlayTime". Both records are
// cached across scene loads; unreadable stored text counts as absent (defaults, one log line).
class SaveDataManager {
public:
    static constexpr const char* kGameKey = "game";
    static constexpr const char* kLevelKey = "levelData";
    static constexpr const char* kPlayTimeKey = "allPlayTime";

    static SaveData& GetSaveGameData();
    static void SetNewGameData(const SaveData& data);
    static bool IsFirstGameStarted();
    static void ClearGamePrefs();

    static LevelData& GetLevelData();
    static bool HasLevelData();
    static void SetNewLevelData(const LevelData& data);
    static void ClearLevelPrefs();

    static double AllPlayTime();
    static void AddNewTime(double seconds);

    // Forgets both cached records (the store is untouched); for a fresh run.
    static void ResetCache();

    // Current time in the stored form (ISO 8601 UTC).
    static std::string NowText();

private:
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline std::optional<SaveData> game;
    static inline std::optional<LevelData> level;
};
