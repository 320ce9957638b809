#include "game/JsonSaver.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(JsonSaver) { type.Base<engine::Behaviour>(); }
