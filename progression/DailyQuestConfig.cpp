/*
 * Exposes the designer values to the asset loader by field name and turns the description key into
 * text.
 */
#include "progression/DailyQuestConfig.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Localization.h"

ISLE_TYPE(DailyQuestConfig) {
    type.Base<engine::SettingsAsset>()
        .Field("_description", &DailyQuestConfig::_description)
        .Field("_countReward", &DailyQuestConfig::_countReward)
        .Field("_indexGem", &DailyQuestConfig::_indexGem)
        .Field("_iconReward", &DailyQuestConfig::_iconReward)
        .Field("_maxGoal", &DailyQuestConfig::_maxGoal)
        .Field("typeQuest", &DailyQuestConfig::typeQuest);
}

// Resolved on each call and not stored, so the asset holds just the key.
std::string DailyQuestConfig::Description() const { return engine::Localization::Get(_description); }
