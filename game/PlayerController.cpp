#include "game/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PlayerController) { type.Base<engine::Behaviour>(); }
