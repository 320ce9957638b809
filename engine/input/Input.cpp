/*
 * Answers input queries for the current frame by finding the current world's InputSystem on each
 * call and reading the state its BeginFrame built. The lookup goes through InputSystem::Find,
 * which does not add a system, so a query without a world or a system falls back to released, zero
 * or empty. No input state is kept here.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

bool KeyHeld(const InputSystem& s, KeyCode k) {
    const auto* b = s.key(k);
    return b && b->held;
}

// -1, 0 or 1 from a pair of keys on each side.
float AxisFrom(const InputSystem& s, KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    float v = 0.0f;
    if (KeyHeld(s, pos1) || KeyHeld(s, pos2)) v += 1.0f;
    // Opposite sides cancel: with D and A both held the sum is 1 - 1 = 0, while D and RightArrow
    // together still count once and give 1.
    if (KeyHeld(s, neg1) || KeyHeld(s, neg2)) v -= 1.0f;
    return v;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const auto* s = InputSystem::Find();
    // Null covers both a missing system and a button outside 0..2, so button 3 reads as released
    // instead of indexing past the array.
    const auto* b = s ? s->pointer(button) : nullptr;
    return b && b->down;
}

bool Input::GetMouseButton(int button) {
    const auto* s = InputSystem::Find();
    const auto* b = s ? s->pointer(button) : nullptr;
    return b && b->held;
}

bool Input::GetMouseButtonUp(int button) {
    const auto* s = InputSystem::Find();
    const auto* b = s ? s->pointer(button) : nullptr;
    return b && b->up;
}

Vector3 Input::mousePosition() {
    const auto* s = InputSystem::Find();
    return s ? Vector3(s->pointerPosition()) : Vector3::zero();
}

int Input::touchCount() {
    const auto* s = InputSystem::Find();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const auto* s = InputSystem::Find();
    // A negative index has to be caught before the cast to size_t below, where -1 would become a
    // huge position.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range");
        return {};
    }
    return s->touches()[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) {
    const auto* s = InputSystem::Find();
    const auto* b = s ? s->key(key) : nullptr;
    return b && b->down;
}

bool Input::GetKey(KeyCode key) {
    const auto* s = InputSystem::Find();
    return s && KeyHeld(*s, key);
}

bool Input::GetKeyUp(KeyCode key) {
    const auto* s = InputSystem::Find();
    const auto* b = s ? s->key(key) : nullptr;
    return b && b->up;
}

bool Input::anyKey() {
    const auto* s = InputSystem::Find();
    return s && s->anyKey();
}

float Input::GetAxis(std::string_view axisName) {
    auto* s = InputSystem::Find();
    if (axisName == "Horizontal")
        return s ? AxisFrom(*s, KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow) : 0.0f;
    if (axisName == "Vertical")
        return s ? AxisFrom(*s, KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow) : 0.0f;
    // The names already reported are kept in the system, so without one an unknown axis reads 0
    // with no log line.
    if (s) s->ReportUnknownAxis(axisName);
    return 0.0f;
}

JoystickState Input::ScriptedJoystick() {
    const auto* s = InputSystem::Find();
    return s ? s->joystick() : JoystickState{};
}

}  // namespace engine
