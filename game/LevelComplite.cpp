#include "game/LevelComplite.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(LevelComplite) { type.Base<engine::Behaviour>(); }

void LevelComplite::SetEnable() { shown = true; }
