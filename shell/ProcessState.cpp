/*
 * Puts the program's static state back to its start values, so that one run in a process does not
 * carry over into the next. Reset takes the engine's part first and then calls one helper per
 * source folder, which assigns plain values, empties containers and clears event subscribers of
 * classes that live elsewhere. The values are start values repeated by hand:
 * SoundManager::IsListenSound, for instance, is true both in its declaration and here, so a
 * changed default has to be changed in both places.
 */
#include "shell/ProcessState.h"

#include "economy/OilPumpPanel.h"
#include "engine/core/EngineState.h"
#include "game/CameraTriggers.h"
#include "game/EventManager.h"
#include "game/EventsJsonSaver.h"
#include "game/EventsPet.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/MinerGround.h"
#include "game/PickVisualController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "modules/ObjectPool.h"
#include "progression/BoosterController.h"
#include "progression/EventsPetShop.h"
#include "progression/EventsSkin.h"
#include "shell/AdController.h"
#include "shell/CrossPromoManager.h"
#include "shell/DataForAnalytics.h"
#include "shell/FogOfWarSpawn.h"
#include "shell/GUIStyleDTO.h"
#include "shell/Haptics.h"
#include "shell/PrivacyPolicyButton.h"
#include "shell/SoundManager.h"
#include "shell/WorldSounds.h"
#include "toolkit/SelfCreatingSingleton.h"
#include "toolkit/TransformUtils.h"
#include "toolkit/WarnOnce.h"

namespace {

// Handles to components (instances, singletons' caches) need no reset: they read null once the
// world that held their objects is gone.

void ResetToolkit() {
    TransformUtils::CurrentActiveRoutines().clear();
    Utilities::Patterns::ResetQuitting();
    WarnOnce::Reset();
}

void ResetModules() {
    using Utilities::ObjectPool;
    // The containers and the count restart together, so that no old count is left standing beside
    // empty containers.
    ObjectPool::pushedObjectsType.clear();
    ObjectPool::pushedObjects.clear();
    ObjectPool::pushedObjectsStack.clear();
    ObjectPool::pulledObjects.clear();
    ObjectPool::currentObjectsCount = 0;
    ObjectPool::showPulledObjectsInHierarchy = false;
    ObjectPool::IsLoggingEnabled = false;
}

void ResetGame() {
    SaveDataManager::ResetCache();
    LevelSpawner::twoLastLevelIndexes = {0, 0};
    GameController::GameFloorLevel = GameController::GameBalonLevel = GameController::GamePickLevel = 0;
    GameController::CountFloor = GameController::LevelIdleIncoming = 0;
    GameController::IdleOpen = GameController::IsClearPrefs = false;
    // Subscribers have to go as well as values: a handler added in an earlier world would
    // otherwise stay registered into the next one.
    GameController::_onStateMarkets.Clear();
    EventManager::ClearAllActions();
    EventsJsonSaver::OnSave.Clear();
    EventsPet::Clear();
    FlashLightEvents::OnActiveFlashLightCharacter.Clear();
    LiftController::ClearLifts();
    LiftController::ResetCounterOpenFloor();
    PlayerController::SetLiftMovement(false);
    PlayerController::StairAnimation = {};
    MinerGround::DefaultSpeedAttack = 0;
    MinerGround::IsMoveMine = false;
    PickVisualController::ResetCurrentIndex();

    // A fresh value drops the subscribers too.
    InventoryController::Money = ValueDTO<double>{0.0};
    InventoryController::Oil = {};
    InventoryController::Gems = {};
    // The list holds addresses, so each assignment replaces the static itself and not a copy of
    // it.
    for (auto* flag : {&InventoryController::TeleportStone, &InventoryController::Pet, &InventoryController::OpenPower,
                       &InventoryController::OpenSpeed, &InventoryController::OpenDoubleGem})
        *flag = ValueDTO<bool>{false};
    for (auto* bonus : {&InventoryController::PowerBonus, &InventoryController::SpeedBonus,
                        &InventoryController::DoubleGemBonus})
        *bonus = ValueDTO<int>{0};
    InventoryController::maxOilTankValue = 0;
    // The start value here is 2, as it is true for IsListenSound and 1 for QualityOneUnit below,
    // so these statics cannot simply be zeroed with the rest.
    InventoryController::multiplyOilCapacity = 2;
}

void ResetEconomy() { OilPumpPanel::CostMinePumpOpen = 0; }

void ResetProgression() {
    BoosterController::IsDoubleGemBooster = false;
    EventsSkin::OnUpdateSkin.Clear();
    EventsPetShop::Clear();
}

void ResetShell() {
    AdController::rewardShowCounter = 0;
    // ShellAnalytics counts up in this static; without the reset the count would go on from the
    // earlier run.
    DataForAnalytics::CountUseHomeStone = 0;
    // ShellHaptics::Enabled reads this flag, so haptics report as off after a reset until they are
    // switched on, while sound starts switched on.
    Haptics::Enable = false;
    SoundManager::IsListenSound = true;
    WorldSounds::isBaseSound = 0;
    CrossPromoManager::isShowCrossPromo = false;
    PrivacyPolicyButton::buttonClicked.Clear();
    FogOfWarSpawn::LeftCameraBarrier = FogOfWarSpawn::RightCameraBarrier = 0;
    FogOfWarSpawn::TopCameraBarrier = FogOfWarSpawn::BottomCameraBarrier = 0;
    FogOfWarSpawn::QualityOneUnit = 1;
    GUIStyleDTO::styles.clear();
}

}  // namespace

// A helper added for a new folder has to be called here too, or its statics keep the values of the
// previous run.
void ProcessState::Reset() {
    engine::EngineState::Reset();
    ResetToolkit();
    ResetModules();
    ResetGame();
    ResetEconomy();
    ResetProgression();
    ResetShell();
}
