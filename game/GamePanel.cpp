#include "game/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

ISLE_TYPE(GamePanel) {
    type.Base<engine::Behaviour>()
        .Field("joystick", &GamePanel::joystick)
        .Method("OnClickButtonRestart", &GamePanel::OnClickButtonRestart);
}

void GamePanel::Awake() {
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

void GamePanel::OnClickButtonRestart() { engine::SceneManager::LoadScene(0); }
