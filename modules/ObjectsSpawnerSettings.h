#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/SettingsAsset.h"
#include "modules/ScriptableInt.h"

namespace Addons::Modules::ObjectsSpawner {

// What a spawner makes and how fast; the shared count's start value is the total, its value the number
// still to spawn.
class ObjectsSpawnerSettings : public engine::SettingsAsset {
public:
    engine::Ptr<engine::GameObject> prefabToSpawn;
    bool autoStartSpawn = false;
    float delayBeforeSpawn = 0.0f;
    engine::Ptr<ScriptableVariables::ScriptableInt> amountToSpawnSOReadWrite;
    engine::AnimationCurve spawnIntervalsCurve;

    int Total() const;
    int AlreadySpawnedCount() const;
    int LeftToSpawnCount() const;
    void SetLeftToSpawnCount(int value);
    // Spawned over the total as a float, within 0..1 (0 for a total of 0).
    float SpawnCompletionPercent() const;
    // Seconds to the next spawn; never negative.
    float CurrentSpawnInterval() const;
};

}  // namespace Addons::Modules::ObjectsSpawner
