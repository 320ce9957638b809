#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

class PetAnimation;
class PetConfig;
class PetMovement;

// One pet object of the island: its settings, whether it is owned and whether it is the one shown.
class Pet : public engine::Behaviour {
public:
    engine::Ptr<PetConfig> _config;
    bool IsEquip = false;
    bool IsBuy = false;

    PetMovement* Movement() const { return _movement.get(); }
    PetAnimation* Animation() const { return _animation.get(); }
    PetConfig* Config() const { return _config.get(); }

    void Awake() override;
    // Listens to the shop's open state and hides the pet unless it is equipped.
    void Start() override;
    void OnDestroy() override;
    // The shop is open: the pet holds still.
    void StopPet(bool state);

private:
    engine::Ptr<PetMovement> _movement;
    engine::Ptr<PetAnimation> _animation;
};
