#include "game/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(CameraFollow) { type.Base<engine::Behaviour>(); }

void CameraFollow::ChangeTypeCamera(bool) {}
void CameraFollow::ChangeFarCamera(GameType) {}
