#pragma once
#include "engine/core/Component.h"

// At the root of the UI tree: initialises every panel below it, inactive ones included.
class PanelController : public engine::Behaviour {
public:
    void Start() override;
};
