/*
 * Keeps a goal computed by the subclass in step with the heavy slot: UpdateMaxGoal runs at start
 * and again whenever the slot reports an update.
 */
#include "progression/HeavyGoalQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/ContainerDailyQuests.h"
#include "progression/DailyQuest.h"

ISLE_TYPE(HeavyGoalQuest) {
    type.Base<GoalQuest>().Method("UpdateMaxGoalWhenRestart", &HeavyGoalQuest::UpdateMaxGoalWhenRestart);
}

namespace {
ActiveQuest* HeavySlot() {
    const ContainerDailyQuests* quests = ContainerDailyQuests::Instance();
    return quests ? quests->HeavyActiveQuest() : nullptr;
}
}  // namespace

void HeavyGoalQuest::Start() {
    GoalQuest::Start();
    UpdateMaxGoal();
    // UpdateMaxGoal has just worked the goal out from the island as it stands now; for a quest
    // that is already complete, this delayed call sets the goal back to the counter.
    Invoke("UpdateMaxGoalWhenRestart", 0.5f);
    if (ActiveQuest* slot = HeavySlot()) slot->EventsActiveQuest().OnUpdateQuest.AddListener(this, [this] { UpdateMaxGoal(); });
}

void HeavyGoalQuest::OnDisable() {
    if (ActiveQuest* slot = HeavySlot()) slot->EventsActiveQuest().OnUpdateQuest.RemoveListeners(this);
}

void HeavyGoalQuest::UpdateMaxGoalWhenRestart() {
    const ActiveQuest* slot = HeavySlot();
    const DailyQuest* current = slot ? slot->CurrentQuest() : nullptr;
    if (current && current->IsTypeQuest(OwnType()) && current->IsComplete()) SetGoalToCounter();
}
