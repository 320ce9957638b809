#include "shell/SetterColliderMaterial.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(SetterColliderMaterial) {
    type.Base<engine::Behaviour>()
        .Field("colliders", &SetterColliderMaterial::colliders)
        .Field("material", &SetterColliderMaterial::material)
        .Method("FindColliders", &SetterColliderMaterial::FindColliders);
}

namespace {

// The engine's colliders carry no physics material yet; the assignment lands here once they do.
void SetMaterial(engine::Collider* /*collider*/, engine::SettingsAsset* /*material*/) {}

}  // namespace

void SetterColliderMaterial::FindColliders() {
    colliders.clear();
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) colliders.emplace_back(c);
}

void SetterColliderMaterial::Start() {
    if (!ABSettings::IsReworkBaseColliders()) return;
    for (const auto& c : colliders)
        if (c) SetMaterial(c.get(), material.get());
}
