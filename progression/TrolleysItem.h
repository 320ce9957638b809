#pragma once
#include <vector>

#include "progression/ChestItem.h"

namespace engine {
class MeshRenderer;
}

// A trolley's gems: after the rise each gem flies to the character, and the first to arrive pays
// the counts per gem kind.
class TrolleysItem : public ChestItem {
public:
    std::vector<engine::Ptr<engine::MeshRenderer>> gems;
    std::vector<int> countGemOnIndex;
    bool isAddedGem = false;

    void Update() override;
    void StartMoveObject(bool moveImmediately) override;
    void OnEndMoveUp() override;
    void StartAddGems();

private:
    engine::Routine FlyGems();
    engine::Routine AddGems();
};
