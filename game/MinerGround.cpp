#include "game/MinerGround.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(GroundDetector) { type.Base<engine::Behaviour>(); }
ISLE_TYPE(MinerGround) { type.Base<engine::Behaviour>().Field("Detector", &MinerGround::Detector); }
