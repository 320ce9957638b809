#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/IStairTrigger.h"

// The mine-entrance ladder's trigger: starts the climb into the mine or out of it and hands the
// ladder to the character.
class MainTriggerMine : public engine::Behaviour, public IStairTrigger {
public:
    engine::Ptr<engine::Transform> exitPoint;
    engine::Ptr<engine::Transform> downPoint;
    float lastVectorMovement = 0;

    engine::Vector3 GetTargetPoint() override;
    float GetLastVectorMove() override { return lastVectorMovement; }
    engine::GameObject* gameObjectOf() override { return gameObject(); }

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
