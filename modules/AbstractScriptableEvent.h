#pragma once
#include "engine/core/Event.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::ScriptableVariables {

// An event shared through an asset; it holds no state.
template <class T>
class AbstractScriptableEvent : public engine::SettingsAsset {
public:
    engine::Event<T> Event;

    void Invoke(T value) {
        if (!Event.Empty()) Event.Invoke(value);
    }

protected:
    AbstractScriptableEvent() = default;
};

}  // namespace Addons::Modules::ScriptableVariables
