#pragma once

// The game's haptic pulses and the player's vibration switch.
class Haptics {
public:
    // The player's switch; off until the player turns it on.
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline bool Enable = false;

    // A short vibration and a light impact (frequent events).
    static void VibrateHaptic();
    // A short vibration and a medium impact (purchases, booster changes).
    static void VibrateHapticMedium();

private:
    static bool Allowed();
};
