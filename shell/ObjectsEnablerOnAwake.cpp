/*
 * Activates the listed objects in list order during Awake; nothing here switches them off again or
 * repeats the pass later.
 */
#include "shell/ObjectsEnablerOnAwake.h"

#include "engine/reflect/TypeRegistry.h"
#include "toolkit/ComponentUtils.h"

ISLE_TYPE(ObjectsEnablerOnAwake) {
    type.Base<engine::Behaviour>().Field("objectsToEnableOnAwake", &ObjectsEnablerOnAwake::objectsToEnableOnAwake);
}

void ObjectsEnablerOnAwake::Awake() {
    for (const auto& o : objectsToEnableOnAwake) Utilities::SceneObjectUtils::SetActive(o.get(), true);
}
