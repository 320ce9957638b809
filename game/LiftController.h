#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenHandle.h"
#include "game/LevelMeshChanger.h"

// A shaft lift; the statics act on the island's registry of lifts and the shared count of opened floors.
class LiftController : public engine::Behaviour {
public:
    using WorkWithLift = std::function<void(LiftController&)>;

    std::vector<engine::Ptr<engine::Transform>> floorPoint;
    std::vector<engine::Ptr<engine::Transform>> particles;
    engine::Ptr<LevelMeshChanger> visualBlockFloor;
    int offsetFloor = 0;
    int counterFloors = 0;

    void InitializeLifts();
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void OpenFloor(int indexFloor);
    bool SelectNextFloor(int thisIndex);
    void CompleteLiftMovement(int thisIndex, int nextIndex);
    int FindNearestIndexFloor(engine::Vector3 position) const;
    bool IsActiveLiftMovement() const { return movementLift.IsActive(); }
    int CountFloors() const { return static_cast<int>(floorPoint.size()); }
    int CountOpensFloor() const { return counterFloors; }
    bool Level() const { return counterFloors < CountFloors(); }
    const std::vector<int>& OpensFloor() const { return opensFloor; }
    bool IsFirstFloor() const { return isFirstFloor; }

    static void ClearLifts();
    static void ResetCounterOpenFloor() { counterOpenFloor = 0; }
    static void OpenNewFloor();
    static int CounterOpensFloor();
    static bool Levels();
    static bool IsHaveLift();
    static bool IsActiveMovement();
    static bool CompleteMovement(engine::Vector3& position);
    static void ContinueTween();
    static void FindSelectLiftFloor();
    static void FindSelectLiftFloor(int index);
    static void ArrayLift(const WorkWithLift& work);
    static const std::vector<engine::Ptr<LiftController>>& Lifts() { return instances; }

private:
    void JumpTo(int index);
    void OnWalkEnd(int thisIndex, int nextIndex);
    // Kills every tween and delayed call of the ride in progress.
    void KillRide();

    bool isPlayer = false;
    engine::Ptr<engine::Rigidbody> playerRB;
    engine::TweenHandle movementLift;
    std::vector<engine::TweenHandle> rideCalls;
    std::vector<int> opensFloor;
    bool isFirstFloor = false;
    engine::Vector3 currentPointMovement;
    engine::TweenHandle delaySetOff;

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline std::vector<engine::Ptr<LiftController>> instances;
    static inline int counterOpenFloor = 0;
};

// Opens the next floor when the character walks in carrying its number.
class FloorOpenTrigger : public engine::Behaviour {
public:
    int floorNumberOpen = 0;
    void OnTriggerEnter(engine::Collider* other) override;
};

// Brings every shaft lift to the character's floor.
class LiftInvoker : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};
