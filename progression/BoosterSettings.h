#pragma once
#include "progression/DoubleGem.h"
#include "progression/Power.h"
#include "progression/Speed.h"
#include "toolkit/Singleton.h"

// The island's three booster templates with their designer values.
class BoosterSettings : public Singleton<BoosterSettings> {
public:
    ::Speed speed;
    ::Power power;
    ::DoubleGem doubleGem;

    // The template itself, not a copy; any type but speed and power gives the double-gem one.
    // Null without settings in the scene.
    static Booster* GetBooster(BoosterType type);
    static ::DoubleGem* DoubleGem();
};
