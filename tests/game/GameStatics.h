/*
 * Puts the game's static state back to the values of a fresh run, so one test's world does not
 * start with another's levels, flags or save cache. The function is inline because several test
 * sources can include this header.
 */
#pragma once
#include "game/EventManager.h"
#include "game/EventsJsonSaver.h"
#include "game/EventsPet.h"
#include "game/GameController.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/SaveDataManager.h"
#include "progression/BoosterController.h"
#include "progression/EventsPetShop.h"
#include "shell/AdController.h"

namespace game_test {

// The game keeps state in statics across scene loads; every test world starts from a fresh run.
inline void ResetGameStatics() {
    SaveDataManager::ResetCache();
    LevelSpawner::twoLastLevelIndexes = {0, 0};
    GameController::GameFloorLevel = GameController::GameBalonLevel = GameController::GamePickLevel = 0;
    GameController::CountFloor = GameController::LevelIdleIncoming = 0;
    GameController::IdleOpen = GameController::IsClearPrefs = false;
    // Listeners are dropped along with the values, since one left over would be called on behalf
    // of a world that is gone.
    EventManager::ClearAllActions();
    LiftController::ClearLifts();
    AdController::rewardShowCounter = 0;
    BoosterController::IsDoubleGemBooster = false;
    EventsPet::Clear();
    EventsPetShop::Clear();
    EventsJsonSaver::OnSave.Clear();
}

}  // namespace game_test
