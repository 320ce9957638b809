#pragma once
#include <random>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's shared random stream. Seeded from the system at start; InitState makes it reproducible.
class Random {
public:
    // A snapshot of the generator, for replaying a sequence.
    struct State {
        std::mt19937 engine;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& state);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max] (either order).
    static float Range(float min, float max);
    // Uniform in [min, max) when min < max; min when equal; (max, min] when max < min.
    static int Range(int min, int max);

    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    static Quaternion rotation();
    // Random colour from HSV ranges (each in [0, 1]); alpha in [alphaMin, alphaMax].
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

private:
    static std::mt19937& Engine();
};

}  // namespace engine
