/*
 * Registers the save records and their fields by name, and builds two of the sub-records from the
 * running game. The names are strings of their own, so renaming a member leaves its registered
 * name as it was. The two builders read static state of GameController and LevelSpawner at the
 * moment of the call, so they have to run while that state still holds the values to keep.
 */
#include "game/SaveData.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "game/LevelSpawner.h"

ISLE_TYPE(CharacterUpgrade) {
    type.Field("FloorLevel", &CharacterUpgrade::FloorLevel)
        .Field("BalonLevel", &CharacterUpgrade::BalonLevel)
        .Field("PickLevel", &CharacterUpgrade::PickLevel);
}
ISLE_TYPE(CharacterCurrency) {
    type.Field("Money", &CharacterCurrency::Money)
        .Field("Oil", &CharacterCurrency::Oil)
        .Field("GemsIndex", &CharacterCurrency::GemsIndex)
        .Field("Teleport", &CharacterCurrency::Teleport)
        .Field("Pet", &CharacterCurrency::Pet)
        .Field("IndexPickOpen", &CharacterCurrency::IndexPickOpen)
        .Field("countFloors", &CharacterCurrency::countFloors)
        .Field("FixIdleIncome", &CharacterCurrency::FixIdleIncome)
        .Field("vibrationEnable", &CharacterCurrency::vibrationEnable)
        .Field("OpenPower", &CharacterCurrency::OpenPower)
        .Field("BoosterPower", &CharacterCurrency::BoosterPower)
        .Field("OpenDoubleGem", &CharacterCurrency::OpenDoubleGem)
        .Field("BoosterDoubleGem", &CharacterCurrency::BoosterDoubleGem)
        .Field("OpenSpeed", &CharacterCurrency::OpenSpeed)
        .Field("BoosterSpeed", &CharacterCurrency::BoosterSpeed);
}
ISLE_TYPE(RandomLevelData) {
    type.Field("lastCostLevel", &RandomLevelData::lastCostLevel)
        .Field("twoLastLevels", &RandomLevelData::twoLastLevels)
        .Field("isEndLevel", &RandomLevelData::isEndLevel);
}
// Three sub-records and lastQuit are optionals, so a registered field here may hold no value at
// all.
ISLE_TYPE(SaveData) {
    type.Field("indexLevel", &SaveData::indexLevel)
        .Field("characterUpgrade", &SaveData::characterUpgrade)
        .Field("currency", &SaveData::currency)
        .Field("RandomLevelData", &SaveData::RandomLevelData)
        .Field("lastQuit", &SaveData::lastQuit)
        .Field("isOpenDebug", &SaveData::isOpenDebug);
}

CharacterUpgrade CharacterUpgrade::GetDataToNewLevel() {
    // The values are matched by position to FloorLevel, BalonLevel and PickLevel; reordering those
    // members would silently swap the levels.
    return {0, GameController::GameBalonLevel, GameController::GamePickLevel};
}

RandomLevelData RandomLevelData::GetNewObject(bool isEndLevel) {
    RandomLevelData record;
    record.lastCostLevel = GameController::CostAllFloors();
    record.isEndLevel = isEndLevel;
    // Copies both indexes, so later changes in LevelSpawner do not reach this record.
    record.twoLastLevels = LevelSpawner::twoLastLevelIndexes;
    return record;
}
