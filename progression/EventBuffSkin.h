#pragma once
#include "engine/core/Event.h"

// Skin bonus events.
class EventBuffSkin {
public:
    engine::Event<> OnUpdateBag;
    void CallOnUpdateBag() { OnUpdateBag.Invoke(); }
};

// Outfit and per-part bonuses.
struct BuffKitSkin {
    float BuffCapacityBagValue = 0;
};
struct BuffSkin {
    float BuffCapacityBagValue = 0;
};
