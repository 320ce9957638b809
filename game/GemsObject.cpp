/*
 * Registers the gem table asset and the fields of its entries by name.
 */
#include "game/GemsObject.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(GemUtils) { type.Field("Cost", &GemUtils::Cost).Field("Material", &GemUtils::Material); }
ISLE_TYPE(GemsObject) { type.Base<engine::SettingsAsset>().Field("gems", &GemsObject::gems); }
