/*
 * Registers for reflection the two fields that the fade adapters inherit.
 */
#include "toolkit/Renderable.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(Renderable) {
    type.Base<engine::Behaviour>()
        .Field("DisabledFromAnimator", &Renderable::DisabledFromAnimator)
        .Field("UpperBound", &Renderable::UpperBound);
}
