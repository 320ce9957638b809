/*
 * Reads and writes float tallies in PlayerPrefs under string keys; a key never written reads as 0.
 */
#include "shell/DataForAnalytics.h"

#include "engine/store/PlayerPrefs.h"
#include "game/Constants.h"

float DataForAnalytics::OilPerLevel() { return Tally(Constants::OilPerLevel); }
float DataForAnalytics::MoneyPerLevel() { return Tally(Constants::MoneyPerLevel); }
float DataForAnalytics::GemsPerLevel() { return Tally(Constants::GemsPerLevel); }
float DataForAnalytics::Tally(const std::string& keyPrefs) { return engine::PlayerPrefs::GetFloat(keyPrefs, 0.0f); }

void DataForAnalytics::SavePrefs(const std::string& keyPrefs, float valuePrefs) {
    engine::PlayerPrefs::SetFloat(keyPrefs, valuePrefs);
}

// Reads, adds and writes back: a first Add of 5 stores 5, a second of 3 stores 8.
void DataForAnalytics::Add(const std::string& keyPrefs, float amount) {
    SavePrefs(keyPrefs, Tally(keyPrefs) + amount);
}
