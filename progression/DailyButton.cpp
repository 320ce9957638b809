/*
 * Hides the button when daily quests are off or the saved indexLevel is 2 or less; otherwise
 * leaves its state alone.
 */
#include "progression/DailyButton.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(DailyButton) { type.Base<engine::Behaviour>(); }

void DailyButton::InitPanel() {
    if (!ABSettings::IsDailyQuests() || SaveDataManager::GetSaveGameData().indexLevel <= 2) gameObject()->SetActive(false);
}
