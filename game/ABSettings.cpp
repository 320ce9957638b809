/*
 * Registers the flags by expanding the shared list, so each reflected name equals its field name.
 */
#include "game/ABSettings.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ABSettings) {
    type.Base<engine::Behaviour>().Order(-200);
#define ISLE_AB_REGISTER(Property, field, fallback) type.Field(#field, &ABSettings::field);
    ISLE_AB_FLAGS(ISLE_AB_REGISTER)
#undef ISLE_AB_REGISTER
}
