#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Addons::Modules {

// How its object moved during the last frame.
class MovementDirectionTracker : public engine::Behaviour {
public:
    engine::Vector3 thisFramePosition;
    engine::Vector3 lastFramePosition;

    engine::Vector3 MovementDirection() const { return thisFramePosition - lastFramePosition; }
    engine::Vector3 NormalizedMovementDirection() const;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Addons::Modules
