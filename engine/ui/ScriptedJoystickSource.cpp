/*
 * Adapts the platform's scripted joystick for the UI, returning nullopt while it is inactive.
 */
#include "engine/ui/ScriptedJoystickSource.h"

#include "engine/input/Input.h"

namespace engine {

std::optional<Vector2> ScriptedJoystickSource::Axes() {
    const JoystickState state = Input::ScriptedJoystick();
    if (!state.active) return std::nullopt;
    return state.axes;
}

}  // namespace engine
