/*
 * Deactivates its own object when the trigger reports a collider; without a trigger, or on a null
 * collider, the piece stays.
 */
#include "shell/FogItemController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(FogItemController) { type.Base<engine::Behaviour>().Field("trigger", &FogItemController::trigger); }

void FogItemController::Start() {
    if (!trigger) return;
    trigger->OnPlayer.AddListener(this, [this](engine::Collider* other) {
        if (other) gameObject()->SetActive(false);
    });
}
