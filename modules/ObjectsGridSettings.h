/*
 * Holds the size, spacing, template and switches of a grid as a shared asset, and lets users of it
 * subscribe to ValuesChanged, which OnFieldChanged raises when it has listeners.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::ObjectsGrid {

class ObjectsGridSettings : public engine::SettingsAsset {
public:
    bool executeInEditor = false;
    bool assignLastUsedRotationForNew = false;
    bool assignLastUsedScaleForNew = false;
    bool updatePrefabOnKeyboardKeyU = false;
    bool autoInstantiateOnAwake = true;
    engine::Ptr<engine::Transform> prefabToInstantiate;
    int columnsCount = 1;
    int rowsCount = 1;
    engine::Vector3 gridOffset;
    float offsetX = 1.0f;
    // The default equals the second entry of secondAxisVariants, with secondAxisOffset giving the
    // distance as a separate number.
    engine::Vector3 secondAxisOfOffset{0, 0, 1};
    float secondAxisOffset = 1.0f;
    engine::Event<> ValuesChanged;

    // The editor's named choices for the row direction.
    static constexpr engine::Vector3 secondAxisVariants[2] = {{0, 1, 0}, {0, 0, 1}};
    void OnFieldChanged() {
        if (!ValuesChanged.Empty()) ValuesChanged.Invoke();
    }
};

}  // namespace Addons::Modules::ObjectsGrid
