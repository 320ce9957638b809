#include "game/SaveDataManager.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

template <class T>
T ReadRecord(const char* key) {
    T record{};
    if (!PlayerPrefs::HasKey(key)) return record;
    const std::string text = PlayerPrefs::GetString(key);
    std::string error;
    if (!engine::JsonRecord::FromJsonOverwrite(text, record, &error)) {
        engine::Log::Warning(std::string("SaveDataManager: stored \"") + key + "\" is unreadable (" + error +
                             "); using defaults");
        return T{};
    }
    return record;
}

}  // namespace

SaveData& SaveDataManager::GetSaveGameData() {
    if (!game) game = ReadRecord<SaveData>(kGameKey);
    return *game;
}

void SaveDataManager::SetNewGameData(const SaveData& data) {
    game = data;
    PlayerPrefs::SetString(kGameKey, engine::JsonRecord::ToJson(*game));
}

bool SaveDataManager::IsFirstGameStarted() { return PlayerPrefs::HasKey(kGameKey); }

void SaveDataManager::ClearGamePrefs() {
    game.reset();
    PlayerPrefs::DeleteKey(kGameKey);
}

LevelData& SaveDataManager::GetLevelData() {
    if (!level) level = ReadRecord<LevelData>(kLevelKey);
    return *level;
}

bool SaveDataManager::HasLevelData() { return PlayerPrefs::HasKey(kLevelKey); }

void SaveDataManager::SetNewLevelData(const LevelData& data) {
    level = data;
    PlayerPrefs::SetString(kLevelKey, engine::JsonRecord::ToJson(*level));
}

void SaveDataManager::ClearLevelPrefs() {
    level.reset();
    PlayerPrefs::DeleteKey(kLevelKey);
}

double SaveDataManager::AllPlayTime() { return PlayerPrefs::GetFloat(kPlayTimeKey, 0.0f); }

void SaveDataManager::AddNewTime(double seconds) {
    PlayerPrefs::SetFloat(kPlayTimeKey, static_cast<float>(AllPlayTime() + seconds));
}

void SaveDataManager::ResetCache() {
    game.reset();
    level.reset();
}

std::string SaveDataManager::NowText() {
    const std::time_t now = engine::WallClock::Clock::to_time_t(engine::WallClock::UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}
