/*
 * Fetches the component's transform on first use and reuses it, and sets a world scale through
 * TransformUtils, which turns it into a local one.
 */
#include "toolkit/TransformComponent.h"

#include "engine/reflect/TypeRegistry.h"
#include "toolkit/TransformUtils.h"

ISLE_TYPE(TransformComponent) { type.Base<engine::Behaviour>(); }

engine::Transform* TransformComponent::Transform() {
    if (!isTransformSet) {
        t = engine::Ptr<engine::Transform>(transform());
        isTransformSet = true;
    }
    return t.get();
}

void TransformComponent::SetScale(engine::Vector3 value) { TransformUtils::SetLossyScale(Transform(), value); }
