#pragma once
#include "engine/core/Component.h"

// Hosts the routines of CoroutineUtils. It lives on its own object that survives scene loads.
class CoroutineHandler : public engine::Behaviour {
public:
    void Awake() override;
};
