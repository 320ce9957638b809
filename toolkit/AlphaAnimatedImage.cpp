/*
 * Registers the image fader for reflection with Renderable as its base.
 */
#include "toolkit/AlphaAnimatedImage.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(AlphaAnimatedImage) { type.Base<Renderable>(); }
