#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// The moving guide line from the character to the dock.
class LevelCompliteLineController : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> endPoint;
    engine::Ptr<engine::Transform> mineEnterPoint;
    float speedMaterial = 1;
    float counter = 0;

    void Update() override;
};
