#include "progression/OpenableLevelEnvironment.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(OpenableLevelEnvironment) {
    type.Base<engine::Behaviour>().Field("isUsedChest", &OpenableLevelEnvironment::isUsedChest);
}
