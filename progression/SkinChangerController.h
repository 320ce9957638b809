#pragma once
#include "progression/EventBuffSkin.h"
#include "toolkit/Singleton.h"

// The character's outfit and its stat bonuses.
class SkinChangerController : public Singleton<SkinChangerController> {
public:
    void InitSkins();
    EventBuffSkin& GetEventBuffSkin() { return eventBuffSkin; }
    const BuffKitSkin& GetBuffKitSkin() const { return buffKitSkin; }
    const BuffSkin& GetBuffSkin() const { return buffSkin; }

private:
    EventBuffSkin eventBuffSkin;
    BuffKitSkin buffKitSkin;
    BuffSkin buffSkin;
};
