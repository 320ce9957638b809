#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Joystick.h"

// The game screen; owns the on-screen joystick.
class GamePanel : public engine::Behaviour {
public:
    engine::Ptr<engine::Joystick> joystick;

    void Awake() override;
    static float GetJoystickHorizontal();
    static float GetJoystickVertical();
    // The player moves this frame: a key pressed, the pointer or a finger down, or the joystick
    // (on-screen, keys or scripted) off centre.
    static bool AnyMoveInput();
    // Restart goes through the loader, which opens the saved island.
    void OnClickButtonRestart();

private:
    static inline engine::Ptr<GamePanel> instance;
};
