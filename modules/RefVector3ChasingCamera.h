#pragma once
#include <optional>

#include "modules/AbstractChasingCamera.h"

namespace Addons::Modules::ChasingCamera {

// Chases a point as it was when it was given.
class RefVector3ChasingCamera : public AbstractChasingCamera {
public:
    std::optional<engine::Vector3> targetVectorRef;

    bool HasTargetPosition() override { return targetVectorRef.has_value(); }
    engine::Vector3 GetTargetPosition() override { return *targetVectorRef; }
    void SetChasingTarget(std::optional<engine::Vector3> vectorRefToChase) { targetVectorRef = vectorRefToChase; }
};

}  // namespace Addons::Modules::ChasingCamera
