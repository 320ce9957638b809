#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/JsonSaver.h"
#include "progression/QuestData.h"

class DailyQuest;

// Keeps every quest's flags and counter in the file "Quests", one record per quest in _quests order.
class QuestsSaver : public JsonSaver {
public:
    static constexpr const char* kFileName = "Quests";

    std::vector<engine::Ptr<DailyQuest>> _quests;

    void LoadQuests();
    void SaveQuests();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    std::vector<QuestData> _questsData;
};
