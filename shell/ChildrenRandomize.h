#pragma once
#include "engine/core/Component.h"

// Set-up tool for groups of objects: gives every direct child a random height.
class ChildrenRandomize : public engine::Behaviour {
public:
    float defaultYSize = 0;
    float multiplySize = 0;

    // Each child: (defaultYSize, defaultYSize * r, defaultYSize), r drawn per child in 1 -/+ multiplySize.
    void RandomizeYScale();
};
