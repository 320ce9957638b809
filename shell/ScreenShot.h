#pragma once
#include <string>

#include "engine/core/Component.h"

// Developer screenshots: the space key writes the screen, `multiply` times its size, into the data
// folder as "screenshot<hash of the UTC time>.png".
class ScreenShot : public engine::Behaviour {
public:
    int multiply = 1;
    int i = 0;

    void Update() override;
    // The file written, or empty when the capture failed (logged).
    std::string Capture();
};
