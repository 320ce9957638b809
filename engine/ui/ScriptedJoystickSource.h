#pragma once
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

// The platform's scripted joystick, as the UI joystick sees it: its axes while it is active.
struct ScriptedJoystickSource {
    static std::optional<Vector2> Axes();
};

}  // namespace engine
