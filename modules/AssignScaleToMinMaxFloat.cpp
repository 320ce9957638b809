/*
 * Mirrors the x scale into a shared number: Awake writes the starting value, and Update writes
 * again when the scale differs from the last one it handled.
 */
#include "modules/AssignScaleToMinMaxFloat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ScriptableVariables {

ISLE_TYPE(AssignScaleToMinMaxFloat) {
    type.Base<engine::Behaviour>().Field("minMaxScale", &AssignScaleToMinMaxFloat::minMaxScale);
}

void AssignScaleToMinMaxFloat::Awake() {
    cachedTransform = transform();
    if (HasTarget()) minMaxScale->currentValue = cachedTransform->localScale().x;
}

void AssignScaleToMinMaxFloat::Update() {
    if (!cachedTransform || !HasTarget()) return;
    const float x = cachedTransform->localScale().x;
    // While the scale stands still nothing is written, so a currentValue set elsewhere stays until
    // the next change.
    if (x == lastScaleUpdated) return;
    lastScaleUpdated = x;
    minMaxScale->currentValue = x;
}

bool AssignScaleToMinMaxFloat::HasTarget() {
    if (minMaxScale) return true;
    // Update asks every frame, so without the flag the warning would fill the log.
    if (!warned_) engine::Log::Warning("AssignScaleToMinMaxFloat on '" + gameObject()->name() + "' has no MinMaxFloat");
    warned_ = true;
    return false;
}

}  // namespace Addons::Modules::ScriptableVariables
