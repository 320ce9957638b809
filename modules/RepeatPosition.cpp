/*
 * Copies the value of the referenced vector asset into the object's transform on every update;
 * while no asset is assigned, the transform is left alone.
 */
#include "modules/RepeatPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::RepeatPosition {

ISLE_TYPE(RepeatPosition) {
    type.Base<engine::Behaviour>().Field("positionToRepeatSORead", &RepeatPosition::positionToRepeatSORead);
}

void RepeatPosition::Update() {
    if (positionToRepeatSORead) transform()->SetPosition(positionToRepeatSORead->Value());
}

}  // namespace Addons::Modules::RepeatPosition
