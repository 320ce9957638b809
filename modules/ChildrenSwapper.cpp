/*
 * Swaps the children on chosen layers for copies of one prefab. Start checks the settings and, if
 * they ask for it, launches the Swap routine, which removes the children in one frame and places
 * the copies in the next. Between the two halves only a list of positions is carried over.
 */
#include "modules/ChildrenSwapper.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "toolkit/LayerUtils.h"

namespace Addons::Modules::ChildrenSwapper {

ISLE_TYPE(ChildrenSwapperSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("layerMaskToSwap", &ChildrenSwapperSettings::layerMaskToSwap)
        .Field("prefabToInstantiateInstead", &ChildrenSwapperSettings::prefabToInstantiateInstead)
        .Field("autoReplaceOnStart", &ChildrenSwapperSettings::autoReplaceOnStart)
        .Field("findNestedChildren", &ChildrenSwapperSettings::findNestedChildren)
        .Field("destroyInsteadOfDisabling", &ChildrenSwapperSettings::destroyInsteadOfDisabling);
}

}  // namespace Addons::Modules::ChildrenSwapper

namespace Addons::Modules::ObjectsSwapper {

ISLE_TYPE(ChildrenSwapper) { type.Base<engine::Behaviour>().Field("settings", &ChildrenSwapper::settings); }

void ChildrenSwapper::Start() {
    if (!settings) {
        engine::Log::Warning("ChildrenSwapper '" + gameObject()->name() + "' has no settings");
        return;
    }
    if (settings->autoReplaceOnStart) StartCoroutine(Swap());
}

engine::Routine ChildrenSwapper::Swap() {
    // Keeps its own handle across the wait, so both halves of the swap read the same asset even if
    // the settings field is reassigned meanwhile.
    const auto s = settings;
    std::vector<engine::Transform*> found;
    Utilities::TransformExtensions::FindChildrenByLayerMask(transform(), s->layerMaskToSwap, found, s->findNestedChildren);
    std::vector<engine::Vector3> places;
    for (engine::Transform* child : found) {
        // Read before the child is destroyed or disabled. Rotation and scale are not recorded, and
        // the copies get the identity rotation.
        places.push_back(child->position());
        if (s->destroyInsteadOfDisabling)
            engine::Object::Destroy(child->gameObject());
        else
            child->gameObject()->SetActive(false);
    }
    co_await engine::NextFrame{};
    // Checked after the removal, so without a prefab the children still go and nothing takes their
    // place.
    if (!s || !s->prefabToInstantiateInstead) co_return;
    for (const engine::Vector3& at : places)
        engine::Instantiate(s->prefabToInstantiateInstead.get(), at, engine::Quaternion::identity(), transform());
}

}  // namespace Addons::Modules::ObjectsSwapper
