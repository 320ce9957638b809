#pragma once
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

// The idle tower's loop sound: louder the closer the character stands to the zone's centre.
class IdleIncomeSound : public engine::Behaviour {
public:
    float multiplyScale = 1;
    bool isPlayer = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    engine::Routine FollowVolume(engine::Ptr<engine::Transform> player);
};
