#include "progression/ChestSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ChestSavePositionOnLevel) {
    type.Field("IndexPoint", &ChestSavePositionOnLevel::IndexPoint)
        .Field("IndexPrefabs", &ChestSavePositionOnLevel::IndexPrefabs);
}
ISLE_TYPE(ChestSpawner) { type.Base<engine::Behaviour>(); }

void ChestSpawner::InitializedChest() {}

void ChestSpawner::LoadFromData(const std::vector<ChestSavePositionOnLevel>& chestsData) {
    chests.clear();
    for (const auto& record : chestsData) chests.push_back({nullptr, record.IndexPoint, record.IndexPrefabs});
}
