/*
 * Copies the followed transform's position each frame, leaving rotation and scale alone; without a
 * target the object stays put.
 */
#include "shell/MoveToTransform.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(MoveToTransform) { type.Base<engine::Behaviour>().Field("followTransform", &MoveToTransform::followTransform); }

void MoveToTransform::Update() {
    if (followTransform) transform()->SetPosition(followTransform->position());
}
