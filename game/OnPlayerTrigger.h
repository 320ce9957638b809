#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

// Reports the character entering (its collider) and leaving (none) this object's trigger.
class OnPlayerTrigger : public engine::Behaviour {
public:
    engine::Event<engine::Collider*> OnPlayer;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
