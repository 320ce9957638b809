#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"

class BirdsController;

enum class BirdState { Idle = 0, Fly = 1, EscapeInFear = 2 };

// A bird that watches the character and marks a flight away when it comes close.
class Bird : public engine::Behaviour {
public:
    static constexpr const char* flyingBool = "Flying";
    static constexpr const char* hop = "Hop";

    std::vector<std::string> idle{""};
    engine::Ptr<engine::Transform> head;
    float speedFly = 0;
    float multiplyEscapeInFear = 0;
    float idleTime = 0;
    engine::Vector3 offsetYCamera;
    BirdState birdState = BirdState::Idle;
    bool isLookAtPlayer = false;
    float timerIdle = 0;
    engine::Vector3 targetPosition;
    engine::Ptr<BirdsController> birdsController;

    void StartFlyToEscape(engine::Vector3 direction);
    // Gives back the point the bird holds.
    void FindNewPoint();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Ptr<engine::Animator> animator;
};
