/*
 * Routes gameplay deeds to the daily quests. A deed arrives through the QuestDeeds service, which
 * looks up the container singleton on each call, asks it for the slot, and moves the goal of that
 * slot's current quest. Nothing is cached between calls, so a slot drawn anew takes the next deed
 * at once.
 */
#include "progression/ContainerDailyQuests.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/TimeUpdaterDailyQuests.h"

ISLE_TYPE(ContainerDailyQuests) {
    type.Base<engine::Behaviour>()
        .Field("_simpleActiveQuest", &ContainerDailyQuests::_simpleActiveQuest)
        .Field("_mediumActiveQuest", &ContainerDailyQuests::_mediumActiveQuest)
        .Field("_heavyActiveQuest", &ContainerDailyQuests::_heavyActiveQuest)
        .Field("_activeQuests", &ContainerDailyQuests::_activeQuests);
}

void ContainerDailyQuests::Start() { _timeUpdaterDailyQuests = GetComponent<::TimeUpdaterDailyQuests>(); }

ActiveQuest* ContainerDailyQuests::ActiveQuestOf(QuestSlot slot) const {
    switch (slot) {
        case QuestSlot::Simple: return SimpleActiveQuest();
        case QuestSlot::Medium: return MediumActiveQuest();
        case QuestSlot::Heavy: return HeavyActiveQuest();
    }
    // Reached by a slot value outside the three cases; callers treat null as no quest.
    return nullptr;
}

namespace {

// The daily quests' side of the deeds the game tells.
class DailyQuestDeeds final : public QuestDeeds {
public:
    void Advance(QuestSlot slot, TypeQuest kind, float amount) override {
        const ContainerDailyQuests* quests = ContainerDailyQuests::Instance();
        const ActiveQuest* active = quests ? quests->ActiveQuestOf(slot) : nullptr;
        DailyQuest* quest = active ? active->CurrentQuest() : nullptr;
        // A deed of another kind leaves the goal untouched, so callers may report deeds without
        // knowing what was drawn.
        if (quest && quest->IsTypeQuest(kind) && quest->GoalQuest()) quest->GoalQuest()->NextGoal(amount);
    }
};

DailyQuestDeeds deeds;
// Fills the service during static initialization; deeds is defined above it and is therefore
// constructed first.
[[maybe_unused]] const bool filled = (Feedback<QuestDeeds>::Fill(deeds), true);

}  // namespace
