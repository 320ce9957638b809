#pragma once
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/scene/SettingsAsset.h"
#include "game/Substitution.h"

// A cohort's preset: its substitutions run in list order.
class ABVersion : public engine::SettingsAsset {
public:
    std::string version;
    std::vector<engine::Ptr<Substitution>> substitutions;

    void ExecuteAll();
};
