/*
 * Chooses between two sets of booster objects once, at Start: the set matching the visual setting
 * is activated and the other is deactivated, with empty entries skipped.
 */
#include "progression/BoosterABManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(BoosterABManager) {
    type.Base<engine::Behaviour>()
        .Field("defaultBoosters", &BoosterABManager::defaultBoosters)
        .Field("newBoosters", &BoosterABManager::newBoosters);
}

void BoosterABManager::Start() {
    const bool newLook = ABSettings::IsNewBoosterVisual();
    for (const auto& o : defaultBoosters)
        if (o) o->SetActive(!newLook);
    for (const auto& o : newBoosters)
        if (o) o->SetActive(newLook);
}
