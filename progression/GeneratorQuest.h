#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

class DailyQuest;

// A slot's candidate quests in the designers' order and their rotation: each draw takes the next
// eligible candidate not yet drawn in this pass.
class GeneratorQuest : public engine::Behaviour {
public:
    std::vector<engine::Ptr<DailyQuest>> _dailyQuests;

    // Clears the first drawn mark, then draws.
    void Generate(engine::Ptr<DailyQuest>& currentQuest);
    // Takes back the first candidate marked active; leaves currentQuest as it is when none is.
    void SetActiveQuest(engine::Ptr<DailyQuest>& currentQuest);
    // Resets the outgoing quest, then draws.
    void Regenerate(engine::Ptr<DailyQuest>& currentQuest);
    void Generating(engine::Ptr<DailyQuest>& currentQuest);
};
