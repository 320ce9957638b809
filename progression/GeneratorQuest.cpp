/*
 * Draws a quest for a slot by walking its candidates in list order with two flags on each: active
 * for the quest in play, previous for one already drawn. Generate and Regenerate each alter one
 * quest's flags and then go through Generating, which hands the result back through the caller's
 * reference.
 */
#include "progression/GeneratorQuest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/DailyQuest.h"
#include "progression/GoalQuest.h"

ISLE_TYPE(GeneratorQuest) { type.Base<engine::Behaviour>().Field("_dailyQuests", &GeneratorQuest::_dailyQuests); }

void GeneratorQuest::Generate(engine::Ptr<DailyQuest>& currentQuest) {
    for (const auto& quest : _dailyQuests)
        if (quest && quest->IsPrevious()) {
            quest->IsPrevious(false);
            break;
        }
    Generating(currentQuest);
}

void GeneratorQuest::SetActiveQuest(engine::Ptr<DailyQuest>& currentQuest) {
    for (const auto& quest : _dailyQuests)
        if (quest && quest->IsActive()) {
            currentQuest = quest;
            return;
        }
}

void GeneratorQuest::Regenerate(engine::Ptr<DailyQuest>& currentQuest) {
    for (const auto& quest : _dailyQuests)
        if (quest && quest->IsActive()) {
            if (auto* goal = quest->GoalQuest()) goal->CurrentGoal(0);
            // The previous mark is left set, so the dropped quest waits until the other eligible
            // ones have had their turn.
            quest->IsActive(false);
            quest->IsComplete(false);
            quest->IsReceive(false);
            break;
        }
    Generating(currentQuest);
}

void GeneratorQuest::Generating(engine::Ptr<DailyQuest>& currentQuest) {
    // Eligibility is asked afresh at every step: it reads the world as it is now.
    bool allPrevious = true;
    // Stays true when nothing is eligible; then neither loop below finds a quest and currentQuest
    // keeps its value.
    for (const auto& quest : _dailyQuests)
        if (quest && quest->IsGenerate() && !quest->IsPrevious()) allPrevious = false;
    engine::Log::Info(std::string("All quests previous: ") + (allPrevious ? "True" : "False"));

    // With A, B and C eligible and all marked, the marks are cleared here and the loop below draws
    // A again; with only A and B marked it draws C.
    if (allPrevious)
        for (const auto& quest : _dailyQuests)
            if (quest && quest->IsGenerate()) {
                quest->IsPrevious(false);
                engine::Log::Info("KEk ");
            }

    for (const auto& quest : _dailyQuests)
        if (quest && quest->IsGenerate() && !quest->IsPrevious()) {
            quest->IsActive(true);
            quest->IsPrevious(true);
            currentQuest = quest;
            return;
        }
}
