#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Shows the mesh for the number of open floors.
class LevelMeshChanger : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::GameObject>> meshs;
    void SetNewLevel(int index);
};
