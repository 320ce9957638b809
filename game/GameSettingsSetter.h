#pragma once
#include "engine/core/Component.h"

// Fixes the frame rate of its scene.
class GameSettingsSetter : public engine::Behaviour {
public:
    void Start() override;
};
