#pragma once
#include "engine/math/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// A raw event from a backend, queued for the next frame's input state.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Touch };

    Kind kind = Kind::PointerMove;
    // Pointer and touch position in screen pixels, origin bottom-left.
    Vector2 position;
    int button = 0;  // pointer: 0 left (primary), 1 right, 2 middle
    KeyCode key = KeyCode::None;
    int fingerId = 0;  // touch
    TouchPhase phase = TouchPhase::Began;  // touch: Began, Moved, Ended or Canceled
    bool hasPosition = true;               // pointer up: false keeps the last position

    static InputEvent PointerDown(Vector2 p, int button = 0) { return {Kind::PointerDown, p, button}; }
    static InputEvent PointerMove(Vector2 p) { return {Kind::PointerMove, p}; }
    static InputEvent PointerUp(Vector2 p, int button = 0) { return {Kind::PointerUp, p, button}; }
    static InputEvent KeyDown(KeyCode k) { return {Kind::KeyDown, {}, 0, k}; }
    static InputEvent KeyUp(KeyCode k) { return {Kind::KeyUp, {}, 0, k}; }
    static InputEvent TouchEvent(int finger, TouchPhase phase, Vector2 p) {
        return {Kind::Touch, p, 0, KeyCode::None, finger, phase};
    }
};

}  // namespace engine
