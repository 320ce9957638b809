#include "game/CharacterUpgradeLoader.h"

#include <algorithm>

#include "game/GameController.h"

CharacterUpgrade CharacterUpgradeLoader::GetDataCharacter() {
    return {GameController::GameFloorLevel, GameController::GameBalonLevel, GameController::GamePickLevel};
}

void CharacterUpgradeLoader::LoadDataCharacter(const CharacterUpgrade& upgrade) {
    // Negative levels are not a state the game can reach; treat them as 0.
    GameController::GameFloorLevel = std::max(0, upgrade.FloorLevel);
    GameController::GameBalonLevel = std::max(0, upgrade.BalonLevel);
    GameController::GamePickLevel = std::max(0, upgrade.PickLevel);
}
