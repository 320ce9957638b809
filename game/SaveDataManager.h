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

    // Bounds of the stored numbers; a value beyond one reads as its default (one log line).
    static constexpr int kMaxIslandIndex = 1'000'000;
    static constexpr int kMaxFloorLevel = 1000;
    static constexpr int kMaxUpgradeLevel = 100'000;
    static constexpr int kMaxFloorCount = 10'000'000;
    static constexpr int kMaxStock = 1'000'000;
    static constexpr int kMaxGems = 1'000'000'000;
    static constexpr double kMaxPlayTime = 1e9;  // seconds, about 31 years

    // value when it is within 0..max; otherwise 0 and one log line naming the record, field and value.
    static int Bounded(const char* record, const char* field, int value, int max);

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
