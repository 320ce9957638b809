#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/PlayerAnimatorController.h"

// The character's animation component; hosts the animator driver.
class StickmanController : public engine::Behaviour {
public:
    void Awake() override;
    PlayerAnimatorController* AnimatorController() const { return animatorController.get(); }

private:
    std::unique_ptr<PlayerAnimatorController> animatorController;
};

// Footstep sounds from the run animation's events.
class StickmanSounds : public engine::Behaviour {
public:
    void OnStickmanStep();
};
