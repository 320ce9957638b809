/*
 * Answers the camera base's two questions about its target from a vector asset, so whatever
 * changes the asset moves the target.
 */
#pragma once
#include "modules/AbstractChasingCamera.h"
#include "modules/ScriptableVector3.h"

namespace Addons::Modules::ChasingCamera {

// Chases the value of a shared vector asset.
class ScriptableVector3ChasingCamera : public AbstractChasingCamera {
public:
    engine::Ptr<ScriptableVariables::ScriptableVector3> targetScriptableVector3;

    bool HasTargetPosition() override { return static_cast<bool>(targetScriptableVector3); }
    // HasTargetPosition() must be true first, as the pointer is used unchecked.
    engine::Vector3 GetTargetPosition() override { return targetScriptableVector3->Value(); }
};

}  // namespace Addons::Modules::ChasingCamera
