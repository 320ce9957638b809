#pragma once
#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide look: fog, ambient light and the gradient sky.
// Process-wide; Reset puts the defaults back (tests, new runs).
struct RenderSettings {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;

    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    static inline float ambientIntensity = 1.0f;

    // Gradient sky drawn behind cameras that clear to the skybox.
    static inline Color skyTopColor{0.25f, 0.45f, 0.85f, 1.0f};
    static inline Color skyHorizonColor{0.75f, 0.85f, 0.95f, 1.0f};
    static inline Color skyBottomColor{0.35f, 0.35f, 0.35f, 1.0f};

    // Fog factor (1 = no fog, 0 = full fog) at a view distance, by the fog mode.
    static float FogFactor(float distance);

    static void Reset();
};

}  // namespace engine
