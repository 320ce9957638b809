/*
 * Keeps the state that ties selling to the cap: the player in the trigger, the sale timer, the
 * newest ball's tween and the cap's closed pose, which Start records and CloseCap returns to.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

// The oil tank on the base: sells the carried oil portion by portion while the character stands in it.
class OilShopTrigger : public engine::Behaviour {
public:
    static constexpr float maxTakeTime = 5;

    engine::Ptr<engine::Transform> exitPoint;
    engine::Ptr<engine::Transform> tankCap;
    engine::Ptr<engine::Transform> stickmanHead;
    float timer = 0;
    engine::Ptr<engine::Transform> player;
    engine::TweenHandle animOpen;
    engine::TweenHandle lastOilMove;
    bool isOpenCap = false;
    std::vector<engine::Vector3> randomDirection;
    int counter = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void SellPortion(double all);
    void CloseCap();

    engine::Quaternion closedRotation = engine::Quaternion::identity();
    // Set at launch and cleared once lastOilMove is inactive, so Update reacts to the end of a
    // flight once.
    bool hasFlight = false;
};
