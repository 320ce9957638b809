#include "modules/ExtendedSettingsAsset.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ScriptingExtensions {

ISLE_TYPE(ExtendedSettingsAsset) { type.Base<engine::SettingsAsset>(); }

// The scene-loaded listener is owned by this asset, so the event drops it once the asset is gone. It is
// not removed here: assets may outlive the event at program exit, and the event may already be gone.
ExtendedSettingsAsset::~ExtendedSettingsAsset() = default;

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
