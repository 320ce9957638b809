/*
 * Shares one rotation of materials among the components that ask for them. The provider asset
 * holds the list and a counter, which GetNextMaterial advances and GetCurrentMaterial only reads.
 * Each component asks for one material in Awake and passes it to Assign, which puts it in the
 * renderer's first shared slot or logs a warning when there is nothing to assign.
 */
#include "modules/MaterialsProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::MaterialsProvider {

ISLE_TYPE(MaterialsProvider) {
    type.Base<ScriptingExtensions::ExtendedSettingsAsset>()
        .Field("materials", &MaterialsProvider::materials)
        .Field("lastUsedMaterialIndex", &MaterialsProvider::lastUsedMaterialIndex);
}

ISLE_TYPE(AssignCurrentMaterialOnAwake) {
    type.Base<engine::Behaviour>()
        .Field("materialsProvider", &AssignCurrentMaterialOnAwake::materialsProvider)
        .Field("renderer", &AssignCurrentMaterialOnAwake::renderer);
}

ISLE_TYPE(AssignNextMaterialOnAwake) {
    type.Base<engine::Behaviour>()
        .Field("materialsProvider", &AssignNextMaterialOnAwake::materialsProvider)
        .Field("renderer", &AssignNextMaterialOnAwake::renderer);
}

bool MaterialsProvider::Empty() {
    if (!materials.empty()) return false;
    engine::Log::Warning("MaterialsProvider '" + name() + "' has no materials");
    return true;
}

// The index points at the material to hand out next. It may be stored one past the end and is
// brought back on the next call: with three materials, index 2 returns the third and stores 3,
// then the next call returns the first and stores 1.
engine::Material* MaterialsProvider::GetNextMaterial() {
    if (Empty()) return nullptr;
    int k = lastUsedMaterialIndex;
    if (k < 0 || k >= static_cast<int>(materials.size())) k = 0;
    lastUsedMaterialIndex = k + 1;
    return materials[static_cast<std::size_t>(k)].get();
}

engine::Material* MaterialsProvider::GetCurrentMaterial() {
    if (Empty()) return nullptr;
    // Past the last one the turn starts over, as the next hand-out would.
    const int k = lastUsedMaterialIndex;
    return materials[static_cast<std::size_t>(k < 0 || k >= static_cast<int>(materials.size()) ? 0 : k)].get();
}

// Moves the turn on without handing anything out, and wraps at once: with three materials, 2
// becomes 0.
void MaterialsProvider::IncrementCurrentMaterial() {
    ++lastUsedMaterialIndex;
    if (lastUsedMaterialIndex >= static_cast<int>(materials.size())) lastUsedMaterialIndex = 0;
}

namespace {

// The renderer comes by reference, so one found here is kept in the component's field. Slot 0
// alone is replaced; further slots keep their materials.
void Assign(engine::Behaviour& self, engine::Ptr<engine::Renderer>& renderer, engine::Material* material) {
    if (!renderer) renderer = self.GetComponent<engine::Renderer>();
    if (!renderer || !material) {
        engine::Log::Warning(self.gameObject()->name() + ": no renderer or material to assign");
        return;
    }
    if (renderer->sharedMaterials.empty())
        renderer->sharedMaterials.emplace_back(material);
    else
        renderer->sharedMaterials[0] = material;
}

}  // namespace

void AssignCurrentMaterialOnAwake::Awake() {
    Assign(*this, renderer, materialsProvider ? materialsProvider->GetCurrentMaterial() : nullptr);
}

void AssignNextMaterialOnAwake::Awake() {
    // The material is fetched before Assign looks for a renderer, so the turn moves on even when
    // none is found.
    Assign(*this, renderer, materialsProvider ? materialsProvider->GetNextMaterial() : nullptr);
}

}  // namespace Addons::Modules::MaterialsProvider
