#pragma once
#include "engine/core/Component.h"

// A panel's close button: clicks play the close sound.
class CloseButtonClicker : public engine::Behaviour {
public:
    void Awake() override;
};
