#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// The birds' perch and ground points of an island.
struct BirdOnLevel {
    std::vector<engine::Ptr<engine::Transform>> Perch;
    std::vector<engine::Ptr<engine::Transform>> Ground;
};

class BirdsController : public engine::Behaviour {
public:
    void SetPoints(const BirdOnLevel& points);
};
