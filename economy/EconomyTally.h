#pragma once
#include <string>

#include "engine/store/PlayerPrefs.h"

// The per-island analytics tallies: each writer adds its amount to the stored float.
struct EconomyTally {
    static void Add(const std::string& key, float amount) {
        engine::PlayerPrefs::SetFloat(key, engine::PlayerPrefs::GetFloat(key, 0.0f) + amount);
    }
};
