#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::ChildrenSwapper {

class ChildrenSwapperSettings : public engine::SettingsAsset {
public:
    int layerMaskToSwap = 0;
    engine::Ptr<engine::GameObject> prefabToInstantiateInstead;
    bool autoReplaceOnStart = true;
    bool findNestedChildren = false;
    bool destroyInsteadOfDisabling = false;
};

}  // namespace Addons::Modules::ChildrenSwapper

namespace Addons::Modules::ObjectsSwapper {

// Replaces its children on chosen layers by copies of a template, one frame after the scene starts.
class ChildrenSwapper : public engine::Behaviour {
public:
    engine::Ptr<::Addons::Modules::ChildrenSwapper::ChildrenSwapperSettings> settings;

    void Start() override;

private:
    engine::Routine Swap();
};

}  // namespace Addons::Modules::ObjectsSwapper
