#pragma once

namespace engine {

// Frame timing. Driven by the world; the headless backend feeds a virtual clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float fixedTime();
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static int frameCount();
    static bool inFixedTimeStep();

    // World side.
    struct State {
        double time = 0;
        double unscaledTime = 0;
        double realtime = 0;
        double fixedTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State& Mutable();
    static void Reset();
};

}  // namespace engine
