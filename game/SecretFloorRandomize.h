/*
 * Declares the component whose own state is one background index, 0 until LoadSecretFloors sets
 * it.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/LevelData.h"

// The secret floors of an island.
class SecretFloorRandomize : public engine::Behaviour {
public:
    int currentIndexBackground = 0;

    void RandomizeFloor();
    std::vector<SecretFloorSaveData> GetDataFromSecretFloors() const;
    void LoadSecretFloors(const std::vector<SecretFloorSaveData>& records, int indexBackground);
};
