#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// A ladder trigger that hands the character a climb target.
class IStairTrigger {
public:
    virtual ~IStairTrigger() = default;
    virtual engine::Vector3 GetTargetPoint() = 0;
    virtual float GetLastVectorMove() = 0;
    virtual engine::GameObject* gameObjectOf() = 0;
};
