/*
 * Keeps one game panel reachable through a static pointer, so that movement code can read its
 * joystick without holding a reference.
 */
#include "game/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

ISLE_TYPE(GamePanel) {
    type.Base<engine::Behaviour>()
        .Field("joystick", &GamePanel::joystick)
        .Method("OnClickButtonRestart", &GamePanel::OnClickButtonRestart);
}

void GamePanel::Awake() {
    // A second panel destroys its own game object and leaves the first in place.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

float GamePanel::GetJoystickHorizontal() {
    return instance && instance->joystick ? instance->joystick->Horizontal() : 0.0f;
}

float GamePanel::GetJoystickVertical() {
    return instance && instance->joystick ? instance->joystick->Vertical() : 0.0f;
}

bool GamePanel::AnyMoveInput() {
    using engine::Input;
    if (Input::anyKey() || Input::GetMouseButtonDown(0) || Input::touchCount() > 0) return true;
    // An active scripted joystick counts as input even when it is centred.
    if (Input::ScriptedJoystick().active) return true;
    return GetJoystickHorizontal() != 0.0f || GetJoystickVertical() != 0.0f;
}

void GamePanel::OnClickButtonRestart() { engine::SceneManager::LoadScene(0); }
