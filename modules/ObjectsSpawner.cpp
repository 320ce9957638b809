/*
 * Spawns copies of a template over time until a shared counter reaches zero. Start or an outside
 * call to StartSpawn launches the Spawning routine, which waits the initial delay, then alternates
 * batches and pauses. The counter drives everything: each spawn lowers it, which raises the
 * completion fraction, which picks the next interval from the curve.
 */
#include "modules/ObjectsSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/scene/Instantiate.h"

namespace Addons::Modules::ObjectsSpawner {

ISLE_TYPE(ObjectsSpawnerSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("prefabToSpawn", &ObjectsSpawnerSettings::prefabToSpawn)
        .Field("autoStartSpawn", &ObjectsSpawnerSettings::autoStartSpawn)
        .Field("delayBeforeSpawn", &ObjectsSpawnerSettings::delayBeforeSpawn)
        .Field("amountToSpawnSOReadWrite", &ObjectsSpawnerSettings::amountToSpawnSOReadWrite)
        .Field("spawnIntervalsCurve", &ObjectsSpawnerSettings::spawnIntervalsCurve);
}

ISLE_TYPE(ObjectsSpawner) {
    type.Base<engine::Behaviour>().Field("settings", &ObjectsSpawner::settings).Method("StartSpawn", &ObjectsSpawner::StartSpawn);
}

int ObjectsSpawnerSettings::Total() const {
    return amountToSpawnSOReadWrite ? amountToSpawnSOReadWrite->valueToInitOnSceneLoad : 0;
}
int ObjectsSpawnerSettings::AlreadySpawnedCount() const {
    // With a start value of 10 and a current value of 7, 3 are spawned, 7 are left and completion
    // is 0.3. Without a counter all of these are 0.
    return Total() - (amountToSpawnSOReadWrite ? amountToSpawnSOReadWrite->Value() : 0);
}
int ObjectsSpawnerSettings::LeftToSpawnCount() const { return Total() - AlreadySpawnedCount(); }
void ObjectsSpawnerSettings::SetLeftToSpawnCount(int value) {
    if (amountToSpawnSOReadWrite) amountToSpawnSOReadWrite->SetValue(value);
}
float ObjectsSpawnerSettings::SpawnCompletionPercent() const {
    const int total = Total();
    if (total <= 0) return 0.0f;
    return std::clamp(static_cast<float>(AlreadySpawnedCount()) / static_cast<float>(total), 0.0f, 1.0f);
}
float ObjectsSpawnerSettings::CurrentSpawnInterval() const {
    return std::max(0.0f, spawnIntervalsCurve.Evaluate(SpawnCompletionPercent()));
}

int ObjectsSpawner::AmountForNow(float interval, float frameTime) {
    if (interval <= 0.0f || interval >= frameTime) return 1;
    // An interval of 0.005 s in a 0.02 s frame gives 4. The ratio is rounded, not cut off: 0.012 s
    // gives 1.67, hence 2. A zero interval never reaches this division and yields 1.
    return std::max(1, static_cast<int>(std::nearbyint(frameTime / interval)));
}

void ObjectsSpawner::Start() {
    if (!settings || !settings->prefabToSpawn || !settings->amountToSpawnSOReadWrite) {
        engine::Log::Warning("ObjectsSpawner '" + gameObject()->name() + "' needs settings with a template and a count");
        return;
    }
    if (settings->autoStartSpawn) StartSpawn();
}

void ObjectsSpawner::StartSpawn() {
    // The conditions are tested again because this can be called without Start. Each call launches
    // its own routine, and routines running together draw on the same counter.
    if (settings && settings->prefabToSpawn && settings->amountToSpawnSOReadWrite) StartCoroutine(Spawning());
}

engine::Routine ObjectsSpawner::Spawning() {
    // A local copy keeps the routine on the settings it began with, even if the field is
    // reassigned meanwhile.
    const engine::Ptr<ObjectsSpawnerSettings> s = settings;
    co_await engine::WaitForSeconds{s->delayBeforeSpawn};
    while (s && s->LeftToSpawnCount() > 0) {
        // The limit is computed anew on each pass, so a curve that changes with completion can
        // lengthen or shorten the batch while it runs.
        for (int spawned = 0; spawned < AmountForNow(s->CurrentSpawnInterval(), engine::Time::deltaTime()); ++spawned) {
            // The counter may run out within a batch, or the template may vanish; either ends the
            // whole routine, not just the batch.
            if (s->LeftToSpawnCount() <= 0 || !s->prefabToSpawn) co_return;
            // Counted before the copy is made, so code that runs during instantiation already sees
            // the lowered number.
            s->SetLeftToSpawnCount(s->LeftToSpawnCount() - 1);
            // A random shift of at most 0.01 units keeps copies of one batch from landing on
            // exactly the same point.
            const engine::Vector3 at = transform()->position() + engine::Random::insideUnitSphere() * 0.01f;
            engine::Instantiate(s->prefabToSpawn.get(), at, engine::Quaternion::identity());
        }
        co_await engine::WaitForSeconds{s->CurrentSpawnInterval()};
    }
}

}  // namespace Addons::Modules::ObjectsSpawner
