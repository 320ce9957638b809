#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// Renames the mine upgrade panel's caption in the cohort that asks for it.
class MineUpgradeTextChanger : public engine::Behaviour {
public:
    engine::Ptr<engine::Text> text;
    std::string newText = "Elevator Update";

    void Start() override;
};
