#include "progression/SkinChangerController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SkinChangerController) { type.Base<engine::Behaviour>(); }

void SkinChangerController::InitSkins() {}
