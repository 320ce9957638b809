#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "progression/OpenableLevelEnvironment.h"

// One placed chest that is not opened yet.
struct ChestSavePositionOnLevel {
    int IndexPoint = 0;
    int IndexPrefabs = 0;
};

class ChestSpawner : public engine::Behaviour {
public:
    struct PlacedChest {
        engine::Ptr<OpenableLevelEnvironment> chest;
        int indexPoint = 0;
        int indexPrefab = 0;
    };

    void InitializedChest();
    void LoadFromData(const std::vector<ChestSavePositionOnLevel>& chestsData);

    std::vector<PlacedChest> chests;
};
