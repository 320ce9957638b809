#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/OnPlayerTrigger.h"

// An in-mine cabin lift serving a short shaft of its own; every stop is always open.
class MineLiftController : public engine::Behaviour {
public:
    engine::Ptr<OnPlayerTrigger> trigger;
    bool changeCameraBase = false;
    std::vector<engine::Ptr<engine::Transform>> floorPoint;
    engine::Ptr<engine::Transform> cabin;
    std::vector<engine::Ptr<OnPlayerTrigger>> liftInvokers;
    bool isPlayer = false;
    bool isMove = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool SelectNextFloor();
    int FindNearestIndexFloor(engine::Vector3 position) const;

private:
    void OnWalkEnd(int thisIndex, int nextIndex);
    void Arrive(int thisIndex, int nextIndex);
    void JumpToNearestStop();
    // Kills the walk, the turn and the ride in progress.
    void KillRide();

    engine::TweenHandle walk;
    engine::TweenHandle turn;
    engine::TweenHandle ride;
};
