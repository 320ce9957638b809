/*
 * Registers the fields of the level-state records under their names for the reflection layer. The
 * records nest: LevelData holds one GroundShard per floor, which holds one GroundShardIndexes per
 * ground piece, and secret floors reuse the same piece record.
 */
#include "game/LevelData.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(GroundShardIndexes) { type.Field("IndexShard", &GroundShardIndexes::IndexShard); }
ISLE_TYPE(GroundShard) {
    type.Field("IndexShard", &GroundShard::IndexShard)
        .Field("Oils", &GroundShard::Oils)
        .Field("indexMaterial", &GroundShard::indexMaterial);
}
// The material is named IndexMaterial here but indexMaterial in GroundShard; each string follows
// its own member's spelling.
ISLE_TYPE(SecretFloorSaveData) {
    type.Field("indexPoint", &SecretFloorSaveData::indexPoint)
        .Field("indexPrefab", &SecretFloorSaveData::indexPrefab)
        .Field("grounds", &SecretFloorSaveData::grounds)
        .Field("Oils", &SecretFloorSaveData::Oils)
        .Field("IndexMaterial", &SecretFloorSaveData::IndexMaterial)
        .Field("chest", &SecretFloorSaveData::chest);
}
ISLE_TYPE(LevelData) {
    type.Field("Position", &LevelData::Position)
        .Field("GameType", &LevelData::GameType)
        .Field("Chests", &LevelData::Chests)
        .Field("DefaultChestOnLevel", &LevelData::DefaultChestOnLevel)
        .Field("SecretFloorSave", &LevelData::SecretFloorSave)
        .Field("SecretIndexBackground", &LevelData::SecretIndexBackground)
        .Field("Grounds", &LevelData::Grounds)
        .Field("IdleIncomeData", &LevelData::IdleIncomeData);
}
