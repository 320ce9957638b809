#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene (on the camera). Volume and pause are global.
class AudioListener : public Behaviour {
public:
    // Master volume, clamped to 0..1.
    static float volume() { return volume_; }
    static void SetVolume(float value);
    // Pauses every source (not ones that ignore the listener pause).
    static bool pause() { return pause_; }
    static void SetPause(bool value);

private:
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static inline float volume_ = 1.0f;
    static inline bool pause_ = false;
};

}  // namespace engine
