#pragma once
#include "shell/DefaultButtonDisableSound.h"

// A HUD booster button that cannot be pressed gives the disabled-booster click on release over it.
class BoosterDisableButtonSound : public DefaultButtonDisableSound {
protected:
    void PlayDisabledSound() override;
};
