/*
 * Applies the developer menu's changes straight to the static state of GameController and
 * InventoryController. Where a value is copied elsewhere or changed in place, the entry also
 * renews the copy, calls InvokeUpdate or starts the matching effect, so the order inside each
 * method matters. The two entries that read a widget, for boosters and ground colliders, log a
 * warning and do nothing when it is not set.
 */
#include "shell/DebugMenuController.h"

#include <algorithm>

#include "economy/BalonVisualController.h"
#include "economy/ToolsUpgradeEffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/MinerGround.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(DebugMenuController) {
    type.Base<engine::Behaviour>()
        .Field("groundCollider", &DebugMenuController::groundCollider)
        .Field("boosterSelector", &DebugMenuController::boosterSelector)
        .Method("PickLevel", &DebugMenuController::PickLevel)
        .Method("BalonLevel", &DebugMenuController::BalonLevel)
        .Method("AddGems", &DebugMenuController::AddGems)
        .Method("OnClickAddBooster", &DebugMenuController::OnClickAddBooster)
        .Method("AddMoney", &DebugMenuController::AddMoney)
        .Method("ChangeGroundCollider", &DebugMenuController::ChangeGroundCollider)
        .Method("SkipLevel", &DebugMenuController::SkipLevel)
        .Method("ClearPrefs", &DebugMenuController::ClearPrefs);
}

void DebugMenuController::PickLevel(int count) {
    GameController::GamePickLevel += count;
    // The detector keeps its own damage value, so it is renewed from the settings of the new
    // level. With no detector, the level and the effect still change.
    if (GroundDetector* detector = MinerGround::Detector())
        detector->damage = GameSettings::GetPick(GameController::GamePickLevel).ProductionUpgrade;
    ToolsUpgradeEffectController::PickUpgrade();
}

void DebugMenuController::BalonLevel(int count) {
    GameController::GameBalonLevel += count;
    // A copy of the capacity for the current level, so it must be renewed after the level changes
    // and before the refresh calls below.
    InventoryController::maxOilTankValue = GameSettings::GetBalon(GameController::GameBalonLevel).ProductionUpgrade;
    BalonVisualController::UpgradeScaleBalon();
    ToolsUpgradeEffectController::BalonUpgrade();
    // The oil amount itself has not changed, so the update is sent by hand for listeners that
    // depend on the capacity.
    InventoryController::Oil.InvokeUpdate();
}

void DebugMenuController::AddGems() {
    auto& gems = InventoryController::Gems.MutableValue();
    // The smaller count keeps the loop inside the list: with 4 kinds all 4 grow by 25, with 8 only
    // the first 6.
    const size_t kinds = std::min(gems.size(), static_cast<size_t>(kGemKindsFilled));
    for (size_t i = 0; i < kinds; ++i) gems[i] += kGemsAdded;
    // The gems were changed in place through MutableValue, so the update is sent once by hand
    // after the loop.
    InventoryController::Gems.InvokeUpdate();
}

void DebugMenuController::OnClickAddBooster() {
    if (!boosterSelector) {
        engine::Log::Warning("DebugMenuController " + gameObject()->name() + ": no booster drop-down; nothing given");
        return;
    }
    // Choices 0 and 1 open their booster and add one to its count. Any other value gives the
    // teleport stone, which is a flag and does not add up.
    switch (boosterSelector->value) {
        case 0:
            InventoryController::OpenPower.SetValue(true);
            InventoryController::PowerBonus.SetValue(InventoryController::PowerBonus.Value() + 1);
            break;
        case 1:
            InventoryController::OpenSpeed.SetValue(true);
            InventoryController::SpeedBonus.SetValue(InventoryController::SpeedBonus.Value() + 1);
            break;
        default: InventoryController::TeleportStone.SetValue(true); break;
    }
}

void DebugMenuController::AddMoney(double count) { InventoryController::Money.SetValue(InventoryController::Money.Value() + count); }

void DebugMenuController::ChangeGroundCollider() {
    if (!groundCollider) {
        engine::Log::Warning("DebugMenuController " + gameObject()->name() + ": no ground-collider toggle; nothing switched");
        return;
    }
    // Sends the toggle's present state, so the toggle must be switched before this runs.
    EventManager::GroundColliderActive.Invoke(groundCollider->isOn);
}

void DebugMenuController::SkipLevel() { GameController::OnLevelEnd(); }

void DebugMenuController::ClearPrefs() {
    // Raised before the clearing and the load, so code run by either can see it; the data is
    // cleared first so that the scene loads without it.
    GameController::IsClearPrefs = true;
    SaveDataManager::ClearLevelPrefs();
    SaveDataManager::ClearGamePrefs();
    engine::SceneManager::LoadScene(1);
}
