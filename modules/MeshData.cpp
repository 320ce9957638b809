/*
 * Holds what one drawn mesh needs and tells MeshDrawer when that changes. The pose accessors go to
 * either the transform or the override fields, so callers and the drawer need not know which is in
 * use. Awake announces the object through the static MeshDataInit event, the two state events
 * report later changes, and OnDestroy takes it out of the drawer's lists.
 */
#include "modules/MeshData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "modules/MeshDrawer.h"

namespace Utilities {

ISLE_TYPE(MeshData) {
    type.Base<TransformComponent>()
        .Field("mesh", &MeshData::mesh)
        .Field("material", &MeshData::material)
        .Field("castShadows", &MeshData::castShadows)
        .Field("receiveShadows", &MeshData::receiveShadows)
        .Field("lightProbeUsage", &MeshData::lightProbeUsage)
        .Field("interpolate", &MeshData::interpolate)
        .Field("enabled", &MeshData::enabled)
        .Field("overrideTransform", &MeshData::overrideTransform)
        .Field("overridePosition", &MeshData::overridePosition)
        .Field("overrideRotation", &MeshData::overrideRotation)
        .Field("overrideLocalScale", &MeshData::overrideLocalScale);
}

int MeshData::Layer() const { return gameObject()->layer(); }

// The field is stored before the event, so listeners that read it see the new value. Writing the
// public field directly raises nothing.
void MeshData::SetInterpolate(bool value) {
    if (value == interpolate) return;
    interpolate = value;
    InterpolateStateChanged.Invoke(this, value);
}

void MeshData::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    ActiveStateChanged.Invoke(this, value);
}

// The pose is handed over in both directions, using the transform itself and not the accessors,
// whose target depends on the flag. Setting the current state again returns early, so a running
// override is not overwritten by the transform's pose.
void MeshData::SetOverrideTransform(bool value) {
    if (value == overrideTransform) return;
    if (value) {
        overridePosition = Transform()->position();
        overrideRotation = Transform()->rotation();
        overrideLocalScale = Transform()->localScale();
        overrideTransform = true;
    } else {
        overrideTransform = false;
        Transform()->SetPosition(overridePosition);
        Transform()->SetRotation(overrideRotation);
        Transform()->SetLocalScale(overrideLocalScale);
    }
}

engine::Vector3 MeshData::Position() { return overrideTransform ? overridePosition : TransformComponent::Position(); }
void MeshData::SetPosition(engine::Vector3 value) {
    if (overrideTransform)
        overridePosition = value;
    else
        TransformComponent::SetPosition(value);
}
engine::Quaternion MeshData::Rotation() { return overrideTransform ? overrideRotation : TransformComponent::Rotation(); }
void MeshData::SetRotation(engine::Quaternion value) {
    if (overrideTransform)
        overrideRotation = value;
    else
        TransformComponent::SetRotation(value);
}
engine::Vector3 MeshData::LocalScale() {
    return overrideTransform ? overrideLocalScale : TransformComponent::LocalScale();
}
void MeshData::SetLocalScale(engine::Vector3 value) {
    if (overrideTransform)
        overrideLocalScale = value;
    else
        TransformComponent::SetLocalScale(value);
}

engine::Vector3 MeshData::DrawScale() { return overrideTransform ? overrideLocalScale : Transform()->lossyScale(); }

// The override matrix is rebuilt on every call, so the pose setters have nothing to mark as
// changed; the field just holds the last result.
engine::Matrix4x4 MeshData::LocalToWorldMatrix() {
    if (!overrideTransform) return Transform()->localToWorldMatrix();
    overrideLocalToWorldMatrix = engine::Matrix4x4::TRS(overridePosition, overrideRotation, overrideLocalScale);
    return overrideLocalToWorldMatrix;
}

void MeshData::Awake() {
    overrideLocalToWorldMatrix = engine::Matrix4x4::zero();
    // Must come before the event: the first call registers the drawer's listener, and without it
    // this object's announcement would go unheard.
    MeshDrawer::Initialize();
    MeshDataInit.Invoke(this);
}

// The drawer keys its maps by this address, so the entries must go before the object does.
void MeshData::OnDestroy() { MeshDrawer::Forget(this); }

}  // namespace Utilities
