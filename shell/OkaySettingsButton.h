#pragma once
#include "engine/core/Component.h"

// The settings panel's okay button: clicks play the okay sound.
class OkaySettingsButton : public engine::Behaviour {
public:
    void Start() override;
};
