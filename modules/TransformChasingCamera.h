/*
 * Supplies the abstract chasing camera with a target position read from a transform, which can be
 * replaced at run time through SetChasingTarget.
 */
#pragma once
#include "modules/AbstractChasingCamera.h"

namespace Addons::Modules::ChasingCamera {

// Chases a transform.
class TransformChasingCamera : public AbstractChasingCamera {
public:
    engine::Ptr<engine::Transform> targetTransform;
    bool transformIsSetFromCode = false;

    bool HasTargetPosition() override { return static_cast<bool>(targetTransform); }
    // Dereferences the target unchecked, so HasTargetPosition must be true first.
    engine::Vector3 GetTargetPosition() override { return targetTransform->position(); }
    void SetChasingTarget(engine::Transform* transformToChase) { targetTransform = transformToChase; }
};

}  // namespace Addons::Modules::ChasingCamera
