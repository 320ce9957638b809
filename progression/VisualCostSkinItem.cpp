/*
 * Registers the widget's two references by name; it has no logic.
 */
#include "progression/VisualCostSkinItem.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(VisualCostSkinItem) {
    type.Base<engine::Behaviour>().Field("cost", &VisualCostSkinItem::cost).Field("gem", &VisualCostSkinItem::gem);
}
