#include "shell/CrossPromoManager.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(CrossPromoManager) { type.Base<engine::Behaviour>(); }

void CrossPromoManager::Initialize() {}
