/*
 * Registers the sprite fader for reflection with Renderable as its base.
 */
#include "toolkit/AlphaAnimatedSprite.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(AlphaAnimatedSprite) { type.Base<Renderable>(); }
