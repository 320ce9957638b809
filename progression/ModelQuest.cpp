/*
 * Copies the current quest of a slot into plain fields for display. InitQuest finds the slot by
 * type and InitInfoQuest reads from it, so the first has to run before the second. Both run on
 * enabling and are subscribed to the slot's update event.
 */
#include "progression/ModelQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/ActiveQuest.h"
#include "progression/ContainerDailyQuests.h"
#include "progression/DailyQuest.h"
#include "progression/GoalQuest.h"

ISLE_TYPE(ModelQuest) { type.Base<engine::Behaviour>().Field("typeActiveDailyQuest", &ModelQuest::typeActiveDailyQuest); }

void ModelQuest::InitQuest() {
    // Cleared first, so that a missing container or slot leaves no stale pointer.
    _activeQuest = nullptr;
    const ContainerDailyQuests* quests = ContainerDailyQuests::Instance();
    if (!quests) return;
    for (const auto& slot : quests->ActiveQuests())
        if (slot && slot->TypeActiveDailyQuest() == typeActiveDailyQuest) {
            _activeQuest = slot;
            return;
        }
}

void ModelQuest::InitInfoQuest() {
    const DailyQuest* quest = _activeQuest ? _activeQuest->CurrentQuest() : nullptr;
    // Without a current quest the values copied last stay in place.
    if (!quest) return;
    if (const auto* goal = quest->GoalQuest()) _currentGoal = goal->CurrentGoal();
    if (const auto* config = quest->DailyQuestConfig()) {
        _descriptionQuest = config->Description();
        _maxGoal = config->MaxGoal();
        _countReward = config->CountReward();
        _iconReward = config->IconReward();
    }
}

void ModelQuest::OnEnable() {
    InitQuest();
    InitInfoQuest();
    // With no slot found nothing is subscribed; the next enabling looks for it again.
    if (!_activeQuest) return;
    auto& onUpdate = _activeQuest->EventsActiveQuest().OnUpdateQuest;
    onUpdate.AddListener(this, [this] { InitQuest(); });
    onUpdate.AddListener(this, [this] { InitInfoQuest(); });
}

void ModelQuest::OnDisable() {
    if (_activeQuest) _activeQuest->EventsActiveQuest().OnUpdateQuest.RemoveListeners(this);
}
