#pragma once
#include "engine/core/Event.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::ScriptingExtensions {

// Base of the kit's settings assets: hears every scene load while enabled (from loading until it goes away).
class ExtendedSettingsAsset : public engine::SettingsAsset {
public:
    ~ExtendedSettingsAsset() override;

    // Raised when a designer changes a value in the editing tools.
    engine::Event<> OnValuesChange;

    void OnLoaded() override { OnEnable(); }
    // The editing tools' hook after a designer change.
    void OnValidate();

    virtual void OnEnable();
    virtual void OnDisable();
    virtual void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode loadSceneMode);
    virtual void InitInternal() {}

private:
    engine::ListenerId sceneLoadedListener_ = 0;
};

}  // namespace Addons::Modules::ScriptingExtensions
