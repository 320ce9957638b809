#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "progression/OpenableLevelEnvironment.h"

// One placed chest that is not opened yet.
struct ChestSavePositionOnLevel {
    int IndexPoint = 0;
    int IndexPrefabs = 0;
};

// A chest placed in this scene: its spawn point, its template and the instance.
struct ChestPositionOnLevel {
    int IndexPoint = 0;
    int IndexPrefabs = 0;
    engine::Ptr<OpenableLevelEnvironment> Chest;
};

// Places chests at the island's spawn points: a clock-drawn set on a fresh level, the saved ones
// on a restored level.
class ChestSpawner : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::Transform>> points;
    int countInLevel = 0;
    int ground = 0;
    float radius = 0;
    std::vector<ChestPositionOnLevel> chests;

    void InitializedChest();
    void InitializedChest(int millisecond);
    void LoadFromData(const std::vector<ChestSavePositionOnLevel>& chestsData);
    // Designer tool: the spawner's child transforms, in order, become the points.
    void FindAllPoint();

private:
    void SpawnChest(int indexPoint, int indexPrefab);
    void ClearGround(engine::Vector3 at) const;
};
