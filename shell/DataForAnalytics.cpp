#include "shell/DataForAnalytics.h"

#include "engine/store/PlayerPrefs.h"
#include "game/Constants.h"

float DataForAnalytics::OilPerLevel() { return engine::PlayerPrefs::GetFloat(Constants::OilPerLevel, 0.0f); }
float DataForAnalytics::MoneyPerLevel() { return engine::PlayerPrefs::GetFloat(Constants::MoneyPerLevel, 0.0f); }
float DataForAnalytics::GemsPerLevel() { return engine::PlayerPrefs::GetFloat(Constants::GemsPerLevel, 0.0f); }

void DataForAnalytics::SavePrefs(const std::string& keyPrefs, float valuePrefs) {
    engine::PlayerPrefs::SetFloat(keyPrefs, valuePrefs);
}

void DataForAnalytics::Add(const std::string& keyPrefs, float amount) {
    SavePrefs(keyPrefs, engine::PlayerPrefs::GetFloat(keyPrefs, 0.0f) + amount);
}
