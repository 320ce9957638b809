#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "modules/ExtendedSettingsAsset.h"

namespace Addons::Modules::MaterialsProvider {

// Hands out its materials in turn; the turn lives with the asset, across scenes.
class MaterialsProvider : public ScriptingExtensions::ExtendedSettingsAsset {
public:
    std::vector<engine::Ptr<engine::Material>> materials;
    int lastUsedMaterialIndex = 0;

    // Null (logged) for an empty list.
    engine::Material* GetNextMaterial();
    // The material the next hand-out gives.
    engine::Material* GetCurrentMaterial();
    void IncrementCurrentMaterial();

private:
    bool Empty();
};

// Gives its renderer's shared material the provider's current material when created.
class AssignCurrentMaterialOnAwake : public engine::Behaviour {
public:
    engine::Ptr<MaterialsProvider> materialsProvider;
    engine::Ptr<engine::Renderer> renderer;
    void Awake() override;
};

// Gives its renderer's shared material the provider's next material when created.
class AssignNextMaterialOnAwake : public engine::Behaviour {
public:
    engine::Ptr<MaterialsProvider> materialsProvider;
    engine::Ptr<engine::Renderer> renderer;
    void Awake() override;
};

}  // namespace Addons::Modules::MaterialsProvider
