/*
 * Picks a booster pickup template by reducing a millisecond value to an index, and returns null
 * with a warning when there is no table, no entry or an empty entry.
 */
#include "progression/BoosterObjects.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "toolkit/Helper.h"

ISLE_TYPE(BoosterObjects) { type.Base<engine::Behaviour>().Field("objects", &BoosterObjects::objects); }

ChestItem* BoosterObjects::GetRandomItem() { return GetRandomItem(Helper::ClockMillisecond()); }

ChestItem* BoosterObjects::GetRandomItem(int millisecond) {
    const BoosterObjects* table = Instance();
    if (!table || table->objects.empty()) {
        engine::Log::Warning("BoosterObjects: no booster pickups in the scene");
        return nullptr;
    }
    // With four templates, 457 gives index 1. The absolute value keeps a negative argument from
    // turning into a huge unsigned number.
    ChestItem* item = table->objects[static_cast<size_t>(std::abs(millisecond)) % table->objects.size()].get();
    if (!item) engine::Log::Warning("BoosterObjects: a booster pickup template is missing");
    return item;
}
