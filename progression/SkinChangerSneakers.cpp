/*
 * Registers the sneakers row with SkinChangerItem as its reflected base, leaving out the
 * SkinChangerPartItem template that lies between them.
 */
#include "progression/SkinChangerSneakers.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SkinChangerSneakers) { type.Base<SkinChangerItem>(); }
