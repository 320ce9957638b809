#pragma once
#include "engine/core/Component.h"

// Root of a secret floor template.
class SecretFloorObject : public engine::Behaviour {
public:
    int IndexMaterial = 0;
    int IndexPrefab = 0;
};
