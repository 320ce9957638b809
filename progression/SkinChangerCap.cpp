/*
 * Registers the cap row with SkinChangerItem as its reflected base.
 */
#include "progression/SkinChangerCap.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SkinChangerCap) { type.Base<SkinChangerItem>(); }
