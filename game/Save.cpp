/*
 * Registers _id, the number that ends the record's file name.
 */
#include "game/Save.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(Save) { type.Base<engine::Behaviour>().Field("_id", &Save::_id); }
