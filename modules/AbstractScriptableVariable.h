#pragma once
#include "engine/core/Event.h"
#include "modules/ExtendedSettingsAsset.h"

namespace Addons::Modules::ScriptableVariables {

// A value shared through an asset; set back to its designer start value, silently, on every scene load.
template <class T>
class AbstractScriptableVariable : public ScriptingExtensions::ExtendedSettingsAsset {
public:
    T valueToInitOnSceneLoad{};
    T value{};
    engine::Event<T> ValueChanged;

    const T& Value() const { return value; }
    // Always notifies, equal or not.
    void SetValue(T newValue) {
        value = std::move(newValue);
        if (!ValueChanged.Empty()) ValueChanged.Invoke(value);
    }

    void OnSceneLoaded(engine::Scene*, engine::LoadSceneMode) override { value = valueToInitOnSceneLoad; }

protected:
    AbstractScriptableVariable() = default;
};

}  // namespace Addons::Modules::ScriptableVariables
