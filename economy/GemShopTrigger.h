#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The gem seller: throws gem portions in turn to its drop points while the character stands in front.
class GemShopTrigger : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> headSeller;
    engine::Vector3 offsetRotate;
    std::vector<engine::Ptr<engine::Transform>> exitPoints;
    float timer = 0;
    engine::Ptr<engine::Transform> player;
    std::vector<float> randomizeRotate;
    int counter = 0;
    int counterExitPoint = 0;

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Shared with the combined shop: one gem portion thrown from `from` to `target`.
    static void SellGemPortion(engine::Transform& from, engine::Vector3 target, std::vector<float>& rotations, int& cursor,
                               engine::Ptr<engine::Transform> head, float multiplyBank, bool quest);
    // The seller's head turns to the character.
    static void TurnHead(engine::Transform* head, engine::Vector3 offsetRotate, engine::Vector3 playerPosition);
    static std::vector<float> RollRotations();
};
