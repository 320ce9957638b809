#pragma once
#include "engine/core/Ptr.h"
#include "engine/ui/Button.h"
#include "toolkit/Singleton.h"

// The mask that points at the pet shop's button once the first pet is out; the button itself
// shows from the second island on, once a pet is owned.
class PetShopTutorial : public Singleton<PetShopTutorial> {
public:
    engine::Ptr<engine::Button> _petShopBtn;

    void Start() override;

    void ActivateTutorial();
    void EnablePetShopBtn();
    void StateMask(bool state);
};
