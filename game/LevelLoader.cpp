/*
 * Copies an island's live state into a LevelData record and applies such a record to an island
 * again. Records carry no identifiers for floors, pieces, pumps or fixed things: the nth record
 * belongs to the nth entry of LevelController's lists. Both directions therefore depend on those
 * lists having the same order when saving and loading. State outside the island, such as the game
 * mode and idle income, passes through GameController's static values.
 */
#include "game/LevelLoader.h"

#include <algorithm>

#include "economy/IdleIncomeTankOil.h"
#include "engine/core/Transform.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/NextLevelTrigger.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"

LevelData LevelLoader::GetDataFromLevelToSave(const LevelController& level) {
    LevelData data;
    engine::Vector3 target;
    // During a lift ride or a departure the reported target is saved instead of the player's
    // passing position, so a load does not put the player halfway along the move.
    if (LiftController::CompleteMovement(target) || NextLevelTrigger::DepartureStart(target))
        data.Position = target;
    else if (PlayerController* player = PlayerController::Instance())
        data.Position = player->transform()->position();
    data.GameType = GameController::GameType();

    data.IdleIncomeData.IdleOpen = GameController::IdleOpen;
    data.IdleIncomeData.IdleIncome = GameController::LevelIdleIncoming;
    if (level.TankIncome)
        if (auto* tank = level.TankIncome->GetComponentInChildren<IdleIncomeTankOil>(true))
            data.IdleIncomeData.IncomeValue = tank->oilIncomeValue;

    // A missing thing is stored as false, because leaving it out would shift the entries after it.
    for (const auto& thing : level.LevelEnvironments) data.DefaultChestOnLevel.push_back(thing && thing->isUsedChest);
    if (level.ChestSpawner)
        for (const auto& placed : level.ChestSpawner->chests)
            if (!placed.Chest || !placed.Chest->isUsedChest) data.Chests.push_back({placed.IndexPoint, placed.IndexPrefabs});
    if (level.SecretFloorRandomize) {
        data.SecretFloorSave = level.SecretFloorRandomize->GetDataFromSecretFloors();
        data.SecretIndexBackground = level.SecretFloorRandomize->currentIndexBackground;
    }

    data.Grounds.reserve(level.PartOfFloor.size());
    for (const auto& floor : level.PartOfFloor) {
        GroundShard& shard = data.Grounds.emplace_back();
        shard.IndexShard.reserve(floor.Ground.size());
        // Missing pieces, and missing pumps below, get an empty record to keep the positions
        // aligned.
        for (const auto& piece : floor.Ground) shard.IndexShard.push_back(piece ? piece->GetCountEnableShard() : GroundShardIndexes{});
        for (const auto& pump : floor.Pumps)
            shard.Oils.push_back(pump ? Oil{pump->IsBought(), static_cast<float>(pump->GetNewValue()), pump->MaxCountOil()} : Oil{});
        // One material is stored per floor, taken from the first piece; it stays 0 when that piece
        // is missing.
        if (!floor.Ground.empty() && floor.Ground.front()) shard.indexMaterial = floor.Ground.front()->IndexMaterial;
    }
    return data;
}

void LevelLoader::LoadDataToLevel(LevelController& level, const LevelData& data) {
    if (PlayerController* player = PlayerController::Instance()) player->transform()->SetPosition(data.Position);
    if (data.GameType == GameType::Mine)
        GameController::PlayerMine(false, true);
    else
        GameController::PlayerBase(true);

    // Things beyond the saved flags keep their present state.
    const size_t things = std::min(level.LevelEnvironments.size(), data.DefaultChestOnLevel.size());
    for (size_t i = 0; i < things; ++i) {
        const auto& thing = level.LevelEnvironments[i];
        if (!thing) continue;
        const bool used = data.DefaultChestOnLevel[i];
        thing->gameObject()->SetActive(!used);
        thing->isUsedChest = used;
    }

    // Without saved grounds each piece is randomized and the pumps are left as they are.
    if (data.Grounds.empty() || level.PartOfFloor.empty()) {
        for (const auto& floor : level.PartOfFloor)
            for (const auto& piece : floor.Ground)
                if (piece) piece->Randomize();
    } else {
        // Records are paired with floors, pieces and pumps up to the shorter length; a state written
        // by another island (or a damaged one) never indexes past what this island has.
        const size_t floors = std::min(level.PartOfFloor.size(), data.Grounds.size());
        for (size_t f = 0; f < floors; ++f) {
            const auto& floor = level.PartOfFloor[f];
            const auto& saved = data.Grounds[f];
            // With 5 pieces and 3 records, pieces 0 to 2 are loaded and pieces 3 and 4 are
            // randomized. Pumps without a record are not touched.
            const size_t pieces = std::min(floor.Ground.size(), saved.IndexShard.size());
            for (size_t p = 0; p < pieces; ++p)
                if (floor.Ground[p]) floor.Ground[p]->LoadDataShard(saved.IndexShard[p].IndexShard, saved.indexMaterial);
            for (size_t p = pieces; p < floor.Ground.size(); ++p)
                if (floor.Ground[p]) floor.Ground[p]->Randomize();
            const size_t pumps = std::min(floor.Pumps.size(), saved.Oils.size());
            for (size_t p = 0; p < pumps; ++p)
                if (floor.Pumps[p]) floor.Pumps[p]->SetValueFromSaveData(saved.Oils[p].OilValue, saved.Oils[p].Open, saved.Oils[p].MaxOil);
        }
        for (size_t f = floors; f < level.PartOfFloor.size(); ++f)
            for (const auto& piece : level.PartOfFloor[f].Ground)
                if (piece) piece->Randomize();
    }

    if (level.ChestSpawner) level.ChestSpawner->LoadFromData(data.Chests);
    if (level.SecretFloorRandomize) level.SecretFloorRandomize->LoadSecretFloors(data.SecretFloorSave, data.SecretIndexBackground);

    // The saved level goes through Bounded, with kMaxUpgradeLevel as its limit, rather than being
    // assigned as read.
    GameController::LevelIdleIncoming = SaveDataManager::Bounded("levelData", "IdleIncome", data.IdleIncomeData.IdleIncome,
                                                                 SaveDataManager::kMaxUpgradeLevel);
    // Must be set before the tank block below, which reads it.
    GameController::IdleOpen = data.IdleIncomeData.IdleOpen;

    if (level.TankIncome) {
        // The tank object starts switched off and comes back only when idle income is open. Its
        // stored value is put in before it is switched on, and the income trigger then gets the
        // last quit time, or an empty string when none is saved.
        level.TankIncome->SetActive(false);
        if (GameController::IdleOpen) {
            if (auto* tank = level.TankIncome->GetComponentInChildren<IdleIncomeTankOil>(true))
                tank->IncomeValue(data.IdleIncomeData.IncomeValue, false);
            level.TankIncome->SetActive(true);
            if (level.IdleIncomeBase)
                level.IdleIncomeBase->SetIncomeValue(SaveDataManager::GetSaveGameData().lastQuit.value_or(""));
        }
    }
}
