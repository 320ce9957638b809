/*
 * Hands out pointers to the booster objects stored in the scene's settings instance, not copies,
 * so callers share their state and must not use them after the instance is gone.
 */
#include "progression/BoosterSettings.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(BoosterSettings) {
    type.Base<engine::Behaviour>()
        .Field("speed", &BoosterSettings::speed)
        .Field("power", &BoosterSettings::power)
        .Field("doubleGem", &BoosterSettings::doubleGem);
}

Booster* BoosterSettings::GetBooster(BoosterType type) {
    BoosterSettings* s = Instance();
    if (!s) return nullptr;
    switch (type) {
        case BoosterType::Speed: return &s->speed;
        case BoosterType::Power: return &s->power;
        // Every kind other than speed and power ends up here.
        default: return &s->doubleGem;
    }
}

::DoubleGem* BoosterSettings::DoubleGem() {
    BoosterSettings* s = Instance();
    return s ? &s->doubleGem : nullptr;
}
