/*
 * Places chests on a level's points, either picked from a millisecond value or restored from saved
 * pairs of point and template index. Both ways go through SpawnChest, which checks the indices,
 * records the chest and clears the ground around it.
 */
#include "progression/ChestSpawner.h"

#include <cstdlib>
#include <numeric>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/ABSettings.h"
#include "game/GameSettings.h"
#include "game/RandomizeGemsSpawn.h"
#include "progression/ChestController.h"
#include "toolkit/Helper.h"

ISLE_TYPE(ChestSavePositionOnLevel) {
    type.Field("IndexPoint", &ChestSavePositionOnLevel::IndexPoint)
        .Field("IndexPrefabs", &ChestSavePositionOnLevel::IndexPrefabs);
}
ISLE_TYPE(ChestSpawner) {
    type.Base<engine::Behaviour>()
        .Field("points", &ChestSpawner::points)
        .Field("countInLevel", &ChestSpawner::countInLevel)
        .Field("ground", &ChestSpawner::ground)
        .Field("radius", &ChestSpawner::radius)
        .Method("FindAllPoint", &ChestSpawner::FindAllPoint);
}

void ChestSpawner::InitializedChest() { InitializedChest(Helper::ClockMillisecond()); }

// The same number gives the same layout for the same points, templates and settings. With 5
// points, 3 templates and 500, the first chest takes point 0 and template 2; the second uses 500 /
// 2 = 250 and takes point 3 and template 1.
void ChestSpawner::InitializedChest(int millisecond) {
    std::vector<int> free(points.size());
    std::iota(free.begin(), free.end(), 0);
    const int templates = static_cast<int>(GameSettings::GetChestPrefabs().size());
    const bool everyPoint = ABSettings::IsMoreBoosters();
    const int m = std::abs(millisecond);
    // With the more-boosters setting on, countInLevel is ignored and the loop runs until no point
    // is free.
    for (int i = 1; (i - 1 < countInLevel || everyPoint) && !free.empty(); ++i) {
        if (templates == 0) {
            engine::Log::Error("ChestSpawner: no chest templates in the game settings; no chests placed");
            return;
        }
        const size_t k = static_cast<size_t>(m / i) % free.size();
        SpawnChest(free[k], (m / i) % templates);
        // A used point leaves the list, so no point gets two chests.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Pairs that no longer fit the points or templates are skipped with a warning in SpawnChest.
void ChestSpawner::LoadFromData(const std::vector<ChestSavePositionOnLevel>& chestsData) {
    for (const auto& record : chestsData) SpawnChest(record.IndexPoint, record.IndexPrefabs);
}

// Takes the direct children in their order. Saved records refer to points by this index, so
// reordering the children moves saved chests.
void ChestSpawner::FindAllPoint() {
    points.clear();
    for (int i = 0; i < transform()->childCount(); ++i) points.emplace_back(transform()->GetChild(i));
}

void ChestSpawner::SpawnChest(int indexPoint, int indexPrefab) {
    const auto templates = GameSettings::GetChestPrefabs();
    if (indexPoint < 0 || indexPoint >= static_cast<int>(points.size()) || !points[static_cast<size_t>(indexPoint)] ||
        indexPrefab < 0 || indexPrefab >= static_cast<int>(templates.size()) || !templates[static_cast<size_t>(indexPrefab)]) {
        engine::Log::Warning("ChestSpawner: no chest for point " + std::to_string(indexPoint) + " and template " +
                             std::to_string(indexPrefab));
        return;
    }
    engine::Transform* point = points[static_cast<size_t>(indexPoint)].get();
    engine::GameObject* made = engine::Instantiate(templates[static_cast<size_t>(indexPrefab)]->gameObject(), point);
    auto* chest = made ? made->GetComponent<OpenableLevelEnvironment>() : nullptr;
    if (!chest) return;
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    if (dynamic_cast<ChestController*>(chest)) {
        const engine::Vector3 at = made->transform()->position();
        // Looks towards x = 0 at its own height and depth, so the chest turns to the middle
        // without tilting.
        made->transform()->LookAt({0, at.y, at.z});
    }
    chests.push_back({indexPoint, indexPrefab, chest});
    ClearGround(point->position());
    made->SetActive(true);
}

void ChestSpawner::ClearGround(engine::Vector3 at) const {
    // A set, because one block may own several of the colliders found and must be told just once.
    std::set<RandomizeGemsSpawn*> blocks;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, radius, ground))
        if (auto* block = collider ? collider->GetComponentInParent<RandomizeGemsSpawn>(true) : nullptr) blocks.insert(block);
    for (RandomizeGemsSpawn* block : blocks) block->SpawnChestPoint(at, radius);
}
