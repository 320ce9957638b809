/*
 * Registers both point kinds under one base, so either can be held as a BirdPointHelper.
 */
#include "shell/BirdPointHelper.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(BirdPointHelper) { type.Base<engine::Behaviour>(); }
ISLE_TYPE(BirdGroundPoint) { type.Base<BirdPointHelper>(); }
ISLE_TYPE(BirdPerchPoint) { type.Base<BirdPointHelper>(); }
