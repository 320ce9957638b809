#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "shell/BirdPointHelper.h"

class Bird;

// The birds' perch and ground points of an island.
struct BirdOnLevel {
    std::vector<engine::Ptr<BirdPerchPoint>> Perch;
    std::vector<engine::Ptr<BirdGroundPoint>> Ground;
};

// The island's pool of bird copies and the places the birds may take.
class BirdsController : public engine::Behaviour {
public:
    engine::Ptr<Bird> prefabBird;
    int startCount = 0;
    std::vector<engine::Ptr<Bird>> myBirds;
    std::vector<engine::Ptr<BirdGroundPoint>> birdGroundTargets;
    std::vector<engine::Ptr<BirdPerchPoint>> birdPerchTargets;
    // The point each bird holds.
    std::vector<std::pair<engine::Ptr<Bird>, engine::Ptr<BirdPointHelper>>> usedPoint;

    void Start() override;
    void SetPoints(const BirdOnLevel& points);
    // Releases the point the bird holds back to its list.
    void SetTargetToBird(Bird* bird);
};
