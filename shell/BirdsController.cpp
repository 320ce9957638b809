#include "shell/BirdsController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(BirdOnLevel) { type.Field("Perch", &BirdOnLevel::Perch).Field("Ground", &BirdOnLevel::Ground); }
ISLE_TYPE(BirdsController) { type.Base<engine::Behaviour>(); }

void BirdsController::SetPoints(const BirdOnLevel&) {}
