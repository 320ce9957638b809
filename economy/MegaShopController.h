#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The combined shop: one seller who takes both oil and gems; it has no cap.
class MegaShopController : public engine::Behaviour {
public:
    static constexpr float maxTakeTime = 5;

    engine::Ptr<engine::Transform> headSeller;
    engine::Vector3 offsetRotate;
    engine::Ptr<engine::Transform> exitPointOil;
    engine::Ptr<engine::Transform> exitPointGem;
    bool isPlayer = false;
    float timerOil = 0;
    float timerGems = 0;
    std::vector<float> randomizeRotate;
    int counter = 0;

    // The player-trigger report: inside while a collider is given.
    void OnPlayer(engine::Collider* other) { isPlayer = other != nullptr; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
