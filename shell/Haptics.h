#pragma once

// Haptic pulses and the player's switch.
class Haptics {
public:
    static inline bool Enable = false;
};
