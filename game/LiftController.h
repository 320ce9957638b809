#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// A shaft lift; the statics act on the island's registry of lifts.
class LiftController : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::Transform>> floorPoint;
    int counterFloors = 0;

    void InitializeLifts();
    void OnDestroy() override;

    static void ClearLifts();
    static void ResetCounterOpenFloor() { counterOpenFloor = 0; }
    static void OpenNewFloor();
    static int CounterOpensFloor();
    static bool IsHaveLift();
    static bool CompleteMovement(engine::Vector3& position);
    static void FindSelectLiftFloor();
    static const std::vector<engine::Ptr<LiftController>>& Lifts() { return lifts; }

private:
    static inline std::vector<engine::Ptr<LiftController>> lifts;
    static inline int counterOpenFloor = 0;
};
