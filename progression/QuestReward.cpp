#include "progression/QuestReward.h"

#include <string>

#include "engine/core/Log.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "progression/DailyQuestConfig.h"

double QuestReward::SimpleMoney() {
    const int level = GameController::GameBalonLevel + 1;
    return (GameSettings::GetBalon(level).Cost + GameSettings::GetPick(level).Cost) * 0.5;
}

void QuestReward::ReceiveSimple() { InventoryController::Money.SetValue(InventoryController::Money.Value() + SimpleMoney()); }

void QuestReward::ReceiveMedium(const DailyQuestConfig* config) {
    if (!config) {
        engine::Log::Warning("QuestReward: quest without a config pays no gems");
        return;
    }
    auto& gems = InventoryController::Gems.MutableValue();
    const int index = config->IndexGem();
    if (index < 0 || static_cast<size_t>(index) >= gems.size()) {
        engine::Log::Warning("QuestReward: gem kind " + std::to_string(index) + " is not in the gem store");
        return;
    }
    gems[index] += config->CountReward();
    InventoryController::Gems.InvokeUpdate();
}

void QuestReward::ReceiveHeavy() {
    // The booster table and the chest pickups are not built yet: the drawn booster pickup, created
    // one unit along x from the player and started without a rewarded video, comes with them.
}
