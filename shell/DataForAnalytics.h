#pragma once
#include <string>

// The per-island analytics tallies (oil pumped, money earned, gems taken), kept in the key-value
// store until the departure reports and resets them, and the home-stone uses of this run.
class DataForAnalytics {
public:
    static float OilPerLevel();
    static float MoneyPerLevel();
    static float GemsPerLevel();
    static float Tally(const std::string& keyPrefs);
    static void SavePrefs(const std::string& keyPrefs, float valuePrefs);
    // What every writer does: the tally under the key grows by the amount.
    static void Add(const std::string& keyPrefs, float amount);

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline int CountUseHomeStone = 0;
};
