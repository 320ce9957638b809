#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Routine.h"
#include "modules/ObjectsSpawnerSettings.h"

namespace Addons::Modules::ObjectsSpawner {

// Spawns the settings' count of copies of a template at its position, at intervals from a curve;
// several in one frame when the interval is shorter than the frame.
class ObjectsSpawner : public engine::Behaviour {
public:
    engine::Ptr<ObjectsSpawnerSettings> settings;

    void StartSpawn();
    // How many to spawn in one pass for an interval and a frame time.
    static int AmountForNow(float interval, float frameTime);

    void Start() override;

private:
    engine::Routine Spawning();
};

}  // namespace Addons::Modules::ObjectsSpawner
