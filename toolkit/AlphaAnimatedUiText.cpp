/*
 * Registers the text fader for reflection with Renderable as its base.
 */
#include "toolkit/AlphaAnimatedUiText.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(AlphaAnimatedUiText) { type.Base<Renderable>(); }
