#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/DesignerEvent.h"

// Fires one of two designer-bound events by the one-shop flag.
class ABOneShop : public engine::Behaviour {
public:
    engine::DesignerEvent<> onEnabled;
    engine::DesignerEvent<> onDisabled;

    void Start() override;
};
