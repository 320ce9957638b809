/*
 * Registers the glasses row with SkinChangerItem as its reflected base.
 */
#include "progression/SkinChangerGlass.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SkinChangerGlass) { type.Base<SkinChangerItem>(); }
