/*
 * Copies quest flags and goal counters between the quest objects and their JSON file. Enabling
 * loads the records into the quests; an OnSave event, a pause or a loss of focus writes them back.
 * The index in _quests is the only link between a quest and its record, so reordering that list
 * hands saved progress to the wrong quests.
 */
#include "progression/QuestsSaver.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/EventsJsonSaver.h"
#include "progression/DailyQuest.h"
#include "progression/GoalQuest.h"

ISLE_TYPE(QuestsSaver) {
    type.Base<JsonSaver>()
        .Field("_quests", &QuestsSaver::_quests)
        .Method("LoadQuests", &QuestsSaver::LoadQuests)
        .Method("SaveQuests", &QuestsSaver::SaveQuests);
}

void QuestsSaver::OnEnable() {
    EventsJsonSaver::OnSave.AddListener(this, [this] { SaveQuests(); });
    // Set before loading, because Load is given no file name of its own.
    NameFile = kFileName;
    LoadQuests();
}

void QuestsSaver::OnDisable() { EventsJsonSaver::OnSave.RemoveListeners(this); }

void QuestsSaver::OnApplicationPause(bool paused) {
    if (paused) SaveQuests();
}

void QuestsSaver::OnApplicationFocus(bool focused) {
    if (!focused) SaveQuests();
}

void QuestsSaver::LoadQuests() {
    _questsData = Load<QuestData>();
    // Records are matched by position; quests past the end keep their defaults.
    for (size_t i = 0; i < _questsData.size() && i < _quests.size(); ++i) {
        DailyQuest* quest = _quests[i].get();
        if (!quest) continue;
        const QuestData& data = _questsData[i];
        quest->IsActive(data.IsActive);
        quest->IsPrevious(data.IsPrevious);
        quest->IsComplete(data.IsComplete);
        quest->IsReceive(data.IsReceive);
        // A quest without a goal still gets its flags back; only the counter is skipped.
        if (auto* goal = quest->GoalQuest()) goal->CurrentGoal(data.CurrentGoal);
    }
}

void QuestsSaver::SaveQuests() {
    NameFile = kFileName;
    // Built afresh from the live quests, so stored records past the end of _quests are gone after
    // the next save.
    std::vector<QuestData> data;
    data.reserve(_quests.size());
    for (const auto& quest : _quests) {
        QuestData& record = data.emplace_back();
        if (!quest) continue;  // keeps the positions of the others
        record.IsActive = quest->IsActive();
        record.IsPrevious = quest->IsPrevious();
        record.IsComplete = quest->IsComplete();
        record.IsReceive = quest->IsReceive();
        if (const auto* goal = quest->GoalQuest()) record.CurrentGoal = goal->CurrentGoal();
    }
    _questsData = std::move(data);
    if (!Save(_questsData)) engine::Log::Error("QuestsSaver: could not write the quests file");
}
