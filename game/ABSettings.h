#pragma once
#include "engine/core/Log.h"
#include "game/ABSettingsFlags.h"
#include "toolkit/Singleton.h"

// The scene's feature flags, each read through a static property of the same name. Without an
// ABSettings in the scene a flag reads as its built-in default and a write is ignored (logged).
class ABSettings : public Singleton<ABSettings> {
public:
#define ISLE_AB_FIELD(Property, field, fallback) bool field = fallback;
    ISLE_AB_FLAGS(ISLE_AB_FIELD)
#undef ISLE_AB_FIELD

#define ISLE_AB_PROPERTY(Property, field, fallback)               \
    static bool Property() {                                      \
        const ABSettings* s = Instance();                         \
        return s ? s->field : fallback;                           \
    }                                                             \
    static void Set##Property(bool value) {                       \
        if (ABSettings* s = Instance()) {                         \
            s->field = value;                                     \
        } else {                                                  \
            engine::Log::Warning("ABSettings: no flags in the scene; " #Property " not set"); \
        }                                                         \
    }
    ISLE_AB_FLAGS(ISLE_AB_PROPERTY)
#undef ISLE_AB_PROPERTY
};
