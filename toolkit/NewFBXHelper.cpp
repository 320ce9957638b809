/*
 * Registers the marker type for reflection, with Behaviour as its base.
 */
#include "toolkit/NewFBXHelper.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(NewFBXHelper) { type.Base<engine::Behaviour>(); }
