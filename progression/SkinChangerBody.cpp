/*
 * Registers the body row with SkinChangerItem as its reflected base.
 */
#include "progression/SkinChangerBody.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SkinChangerBody) { type.Base<SkinChangerItem>(); }
