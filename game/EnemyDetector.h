#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "toolkit/Singleton.h"

// The pick's trigger volume that hurts enemies; follows the pick through its swing.
class EnemyDetector : public Singleton<EnemyDetector> {
public:
    engine::Ptr<engine::Transform> followTransform;

    void Update() override;
};
