#pragma once

// Keys of the per-island analytics tallies.
struct Constants {
    static constexpr const char* OilPerLevel = "OilPerLevel";
    static constexpr const char* MoneyPerLevel = "MoneyPerLevel";
    static constexpr const char* GemsPerLevel = "GemsPerLevel";
};
