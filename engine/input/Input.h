#pragma once
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// A joystick position given by scripted input: axes -1..1, held until the script changes it.
struct JoystickState {
    bool active = false;  // false: released (or never set)
    Vector2 axes;
};

// This frame's input, as the world's InputSystem built it at the start of the frame. "Down" and "Up"
// are true for exactly the frame in which the press or release arrived. Without a world (or before
// any input) everything reads released, zero and empty.
class Input {
public:
    // Pointer buttons: 0 primary (left mouse, or the first finger down), 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left; z is 0.
    static Vector3 mousePosition();

    static int touchCount();
    // The i-th touch of this frame; out of range gives a default touch (logged).
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // "Horizontal" (A/D, left/right arrows) or "Vertical" (S/W, down/up arrows): -1, 0 or 1.
    // Other names read 0 (logged once per name).
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

    // The joystick of scripted input, for the on-screen joystick to read.
    static JoystickState ScriptedJoystick();
};

}  // namespace engine
