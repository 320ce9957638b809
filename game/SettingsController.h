#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/DesignerEvent.h"

// Raises its designer event whenever the settings panel is enabled.
class SettingsController : public engine::Behaviour {
public:
    engine::DesignerEvent<> onEnable;
    void OnEnable() override { onEnable.Invoke(); }
};
