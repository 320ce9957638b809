/*
 * Sets a 60 frames per second target and a vertical sync count of zero when its component starts.
 */
#include "game/GameSettingsSetter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(GameSettingsSetter) { type.Base<engine::Behaviour>(); }

void GameSettingsSetter::Start() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
}
