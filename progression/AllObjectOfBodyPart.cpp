/*
 * Registers the price, the skin item and the item list with the type registry, each with the
 * fields a designer's list is made of.
 */
#include "progression/AllObjectOfBodyPart.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PairCostSkinItem) { type.Field("Index", &PairCostSkinItem::Index).Field("Value", &PairCostSkinItem::Value); }
ISLE_TYPE(MaterialSkinItemData) {
    type.Field("material", &MaterialSkinItemData::material).Field("cost", &MaterialSkinItemData::cost);
}
ISLE_TYPE(AllObjectOfBodyPart) {
    type.Base<engine::SettingsAsset>().Field("Name", &AllObjectOfBodyPart::Name).Field("items", &AllObjectOfBodyPart::items);
}
