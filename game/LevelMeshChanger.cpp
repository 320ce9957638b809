/*
 * Switches the listed meshes off and then activates the one at the given index; an index outside
 * the list leaves the current display unchanged.
 */
#include "game/LevelMeshChanger.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(LevelMeshChanger) { type.Base<engine::Behaviour>().Field("meshs", &LevelMeshChanger::meshs); }

void LevelMeshChanger::SetNewLevel(int index) {
    if (index < 0 || index >= static_cast<int>(meshs.size())) return;
    for (const auto& mesh : meshs)
        if (mesh) mesh->SetActive(false);
    if (meshs[index]) meshs[index]->SetActive(true);
}
