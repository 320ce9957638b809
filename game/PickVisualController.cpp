#include "game/PickVisualController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PickVisualController) { type.Base<engine::Behaviour>(); }

void PickVisualController::SetActiveNewPick(int index) { CurrentIndex = index; }
