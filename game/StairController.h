#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "game/StairsTriggerEnter.h"

class PlayerController;

// A staircase: when the character stands on a landing, walks it onto the carrier box, rides the box
// to the next landing and walks it off along that landing's exit path.
class StairController : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> stairBox;
    bool _isUpIslandStair = false;

    std::vector<engine::Ptr<StairsTriggerEnter>> floor;
    engine::Ptr<StairsTriggerEnter> currentEnter;
    bool isPlayer = false;
    engine::TweenHandle animation;

    bool IsRiding() const { return animation.IsActive(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnTrigger(StairsTriggerEnter* landing);
    void MoveToNextStair(int v, StairsTriggerEnter* next, PlayerController* character);
    void EndStairMovement(const std::vector<engine::Vector3>& points, float duration);

private:
    // The ride's speed factors: S (stairs speed), F (faster stairs cohort), G (faster first island cohort).
    struct Speeds {
        float S = 1.5f, F = 1.0f, G = 1.0f;
    };
    static Speeds Factors();
    void StartRide(int v, StairsTriggerEnter* next, PlayerController* character);
    void StepDown(StairsTriggerEnter* next);
    void SetAnimation(engine::TweenHandle tween);
    // Stops the ride where it stands (a teleport or respawn took the character away).
    void CancelRide();

    std::vector<engine::TweenHandle> sideTweens;
};
