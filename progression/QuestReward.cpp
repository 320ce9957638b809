/*
 * Pays the three quest rewards: money worked out from next-level prices, gems chosen by the
 * quest's config, or a random booster pickup dropped in the scene. The gem and pickup rewards pay
 * nothing when their source is missing.
 */
#include "progression/QuestReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerController.h"
#include "progression/BoosterObjects.h"
#include "progression/DailyQuestConfig.h"

double QuestReward::SimpleMoney() {
    const int level = GameController::GameBalonLevel + 1;
    // Row costs of 100 and 60 pay 80.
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
    // The sign is tested first, since a negative index would turn into a huge size_t in the cast.
    if (index < 0 || static_cast<size_t>(index) >= gems.size()) {
        engine::Log::Warning("QuestReward: gem kind " + std::to_string(index) + " is not in the gem store");
        return;
    }
    gems[index] += config->CountReward();
    // The element was changed in place through MutableValue, so the update is raised by hand.
    InventoryController::Gems.InvokeUpdate();
}

void QuestReward::ReceiveHeavy() {
    ChestItem* pickup = BoosterObjects::GetRandomItem();
    if (!pickup) return;
    const engine::Vector3 at = PlayerController::Position() + engine::Vector3::right();
    if (ChestItem* item = engine::Instantiate(pickup, at, engine::Quaternion::identity())) item->StartMoveObjectWithoutRV();
}
