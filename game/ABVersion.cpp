/*
 * Runs a preset's substitutions one after another, skipping empty slots, so later ones see what
 * earlier ones changed.
 */
#include "game/ABVersion.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ABVersion) {
    type.Base<engine::SettingsAsset>()
        .Field("version", &ABVersion::version)
        .Field("substitutions", &ABVersion::substitutions);
}

void ABVersion::ExecuteAll() {
    for (const auto& substitution : substitutions)
        if (substitution) substitution->Execute();
}
