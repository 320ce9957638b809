#include "modules/ExtendedSettingsAsset.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ScriptingExtensions {

ISLE_TYPE(ExtendedSettingsAsset) { type.Base<engine::SettingsAsset>(); }

ExtendedSettingsAsset::~ExtendedSettingsAsset() {
    // The base's handler only: a derived part is already gone here.
    ExtendedSettingsAsset::OnDisable();
}

void ExtendedSettingsAsset::OnValidate() {
    if (!OnValuesChange.Empty()) OnValuesChange.Invoke();
}

void ExtendedSettingsAsset::OnEnable() {
    // Registered once however often it is enabled.
    OnDisable();
    sceneLoadedListener_ = engine::SceneManager::sceneLoaded().AddListener(
        this, [this](engine::Scene* scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void ExtendedSettingsAsset::OnDisable() {
    if (sceneLoadedListener_ == 0) return;
    engine::SceneManager::sceneLoaded().RemoveListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void ExtendedSettingsAsset::OnSceneLoaded(engine::Scene*, engine::LoadSceneMode) { InitInternal(); }

}  // namespace Addons::Modules::ScriptingExtensions
