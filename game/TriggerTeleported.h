#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

// A volume that puts the character back on the base when it enters.
class TriggerTeleported : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};
