#pragma once
#include "engine/core/Component.h"

// The crows' group: shown only in the cohort whose flag asks for it.
class ActivatorBirds : public engine::Behaviour {
public:
    void Start() override;
};
