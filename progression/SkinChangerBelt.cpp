/*
 * Registers the belt row with SkinChangerItem as its reflected base.
 */
#include "progression/SkinChangerBelt.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SkinChangerBelt) { type.Base<SkinChangerItem>(); }
