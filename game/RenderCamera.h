#pragma once
#include <string>

#include "engine/core/Component.h"

// Developer capture: F9 writes what this object's camera last drew into its target texture as
// "<data folder>/<counter>.png".
class RenderCamera : public engine::Behaviour {
public:
    int FileCounter = 0;

    void LateUpdate() override;
    // Writes the capture; false (logged) when there is nothing to capture or the write fails.
    bool Capture();
};
