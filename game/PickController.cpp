/*
 * Puts one pick model into a stored placement: Apply chooses the state and writes its parent and
 * local pose. The three setters differ only in the placement they pass.
 */
#include "game/PickController.h"

#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PickState) {
    type.Field("parent", &PickState::parent).Field("localPosition", &PickState::localPosition).Field("localRotate", &PickState::localRotate);
}
ISLE_TYPE(PickController) {
    type.Base<engine::Behaviour>()
        .Field("pick", &PickController::pick)
        .Field("select", &PickController::select)
        .Field("handIdle", &PickController::handIdle)
        .Field("handAttack", &PickController::handAttack)
        .Field("spine", &PickController::spine)
        .Method("SetHandIdle", &PickController::SetHandIdle)
        .Method("SetHandAttack", &PickController::SetHandAttack)
        .Method("SetSpine", &PickController::SetSpine);
}

void PickController::Apply(TypeAnim placement) {
    // Recorded even when there is no model to move.
    select = placement;
    if (!pick) return;
    const PickState& state = placement == TypeAnim::HandIdle ? handIdle : (placement == TypeAnim::HandAttack ? handAttack : spine);
    // The parent comes first, because the local pose below is relative to it. Without a parent the
    // pose applies under the current one.
    if (state.parent) pick->SetParent(state.parent.get(), false);
    pick->SetLocalPosition(state.localPosition);
    pick->SetLocalRotation(engine::Quaternion::Euler(state.localRotate));
}
