/*
 * Registers the selling points' settings fields by name with the reflection system; the oil
 * variant builds on the plain one's fields.
 */
#include "game/ShopSettings.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ShopSettings) { type.Field("Speed", &ShopSettings::Speed).Field("Prefab", &ShopSettings::Prefab); }
ISLE_TYPE(OilShopSettings) {
    type.Base<ShopSettings>()
        .Field("CostOneUnit", &OilShopSettings::CostOneUnit)
        .Field("material", &OilShopSettings::material);
}
