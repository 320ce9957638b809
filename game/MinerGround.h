#pragma once
#include "toolkit/Singleton.h"

// The pick's hit volume.
class GroundDetector : public engine::Behaviour {
public:
    double damage = 0;
};

// The digging driver.
class MinerGround : public Singleton<MinerGround> {
public:
    engine::Ptr<GroundDetector> Detector;
};
