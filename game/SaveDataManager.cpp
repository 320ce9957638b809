/*
 * Loads the game and level records from the key-value store on first request and hands out
 * references to the cached copies. Edits made through such a reference stay in memory until the
 * record is passed to SetNewGameData or SetNewLevelData, which write it as JSON. Counts in the
 * game record are bounded once on load, while the play time has no cache and is read from the
 * store on every call.
 */
#include "game/SaveDataManager.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/core/DataFiles.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

// Unreadable text is kept in a file of its own before the next save replaces it.
template <class T>
T ReadRecord(const char* key) {
    T record{};
    if (!PlayerPrefs::HasKey(key)) return record;
    const std::string text = PlayerPrefs::GetString(key);
    std::string error;
    if (!engine::JsonRecord::FromJsonOverwrite(text, record, &error)) {
        engine::DataFiles::KeepAside(key, text, std::string("SaveDataManager: stored \"") + key + "\" is unreadable (" +
                                                    error + "), using defaults");
        // A fresh record, since the parse fills record in place and could leave some fields set
        // before it failed.
        return T{};
    }
    return record;
}

// Counts the game adds to and loops over.
void BoundCounts(SaveData& data) {
    const auto bound = [](const char* field, int& value, int max) {
        value = SaveDataManager::Bounded(SaveDataManager::kGameKey, field, value, max);
    };
    bound("indexLevel", data.indexLevel, SaveDataManager::kMaxIslandIndex);
    if (data.characterUpgrade) {
        auto& up = *data.characterUpgrade;
        bound("FloorLevel", up.FloorLevel, SaveDataManager::kMaxFloorLevel);
        bound("BalonLevel", up.BalonLevel, SaveDataManager::kMaxUpgradeLevel);
        bound("PickLevel", up.PickLevel, SaveDataManager::kMaxUpgradeLevel);
    }
    // An absent sub-record is skipped, so checking the bounds does not create it.
    if (data.currency) {
        auto& c = *data.currency;
        bound("countFloors", c.countFloors, SaveDataManager::kMaxFloorCount);
        bound("IndexPickOpen", c.IndexPickOpen, SaveDataManager::kMaxUpgradeLevel);
        bound("BoosterPower", c.BoosterPower, SaveDataManager::kMaxStock);
        bound("BoosterDoubleGem", c.BoosterDoubleGem, SaveDataManager::kMaxStock);
        bound("BoosterSpeed", c.BoosterSpeed, SaveDataManager::kMaxStock);
        // Bounded one by one, so a bad count resets that gem kind alone and the others keep
        // theirs.
        for (int& gems : c.GemsIndex) bound("GemsIndex", gems, SaveDataManager::kMaxGems);
    }
}

}  // namespace

int SaveDataManager::Bounded(const char* record, const char* field, int value, int max) {
    // Out of range gives 0, not the nearest bound: with max 1000, a stored 1000 stays, while 1001
    // and -1 both become 0.
    if (value >= 0 && value <= max) return value;
    engine::Log::Warning(std::string("SaveDataManager: stored \"") + record + "\" field '" + field + "' = " +
                         std::to_string(value) + " is outside 0.." + std::to_string(max) + "; using 0");
    return 0;
}

// The reference points into the cache, so ClearGamePrefs and ResetCache end the life of the record
// behind it.
SaveData& SaveDataManager::GetSaveGameData() {
    if (!game) {
        game = ReadRecord<SaveData>(kGameKey);
        BoundCounts(*game);
    }
    return *game;
}

void SaveDataManager::SetNewGameData(const SaveData& data) {
    game = data;
    PlayerPrefs::SetString(kGameKey, engine::JsonRecord::ToJson(*game));
}

bool SaveDataManager::IsFirstGameStarted() { return PlayerPrefs::HasKey(kGameKey); }

void SaveDataManager::ClearGamePrefs() {
    // The cache has to go along with the key, or GetSaveGameData would keep returning the old
    // record.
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

double SaveDataManager::AllPlayTime() {
    const float stored = PlayerPrefs::GetFloat(kPlayTimeKey, 0.0f);
    // The finite check also keeps NaN and infinity out of the sum in AddNewTime.
    if (std::isfinite(stored) && stored >= 0 && stored <= kMaxPlayTime) return stored;
    // Repaired at once, so the line is written once.
    engine::Log::Warning(std::string("SaveDataManager: stored \"") + kPlayTimeKey + "\" = " + std::to_string(stored) +
                         " is outside 0.." + std::to_string(kMaxPlayTime) + " s; using 0");
    PlayerPrefs::SetFloat(kPlayTimeKey, 0.0f);
    return 0;
}

void SaveDataManager::AddNewTime(double seconds) {
    // AllPlayTime repairs a bad total first, so the new seconds are then added to 0.
    PlayerPrefs::SetFloat(kPlayTimeKey, static_cast<float>(AllPlayTime() + seconds));
}

// The next getter reads the store again, so edits that were not saved are lost.
void SaveDataManager::ResetCache() {
    game.reset();
    level.reset();
}

std::string SaveDataManager::NowText() {
    const std::time_t now = engine::WallClock::Clock::to_time_t(engine::WallClock::UtcNow());
    std::tm utc{};
    // Fills the local struct instead of the shared one that gmtime returns. With a four-digit year
    // the text takes 20 characters and fits the buffer.
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}
