#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A designer-placed gem kind on a shard.
class Gem : public engine::Behaviour {
public:
    int index = 0;
};

// Turns the listed ground objects on when the scene starts.
class EnableGround : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::GameObject>> _grounds;
    void Start() override;
};

// Marks the level's collider objects; no behaviour.
class ColliderLevel : public engine::Behaviour {};
