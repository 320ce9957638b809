#pragma once
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

// A gem knocked out of the character: after a short delay the character can take it back, and it
// flies to where the character stood and returns one gem of its kind.
class GemDropped : public engine::Behaviour {
public:
    static constexpr float kTakeDelay = 1.5f;
    static constexpr float kFlightTime = 0.3f;

    int _indexGem = 0;
    bool _isActiveTake = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine ActivateTake();
    void Collect();
};
