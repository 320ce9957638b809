#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
Time::State& S() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static Time::State state;
    return state;
}
}  // namespace

Time::State& Time::Mutable() { return S(); }
void Time::Reset() { S() = State{}; }

float Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time); }
double Time::timeAsDouble() { return S().inFixedStep ? S().fixedTime : S().time; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
double Time::realtimeSinceStartupAsDouble() { return S().realtime; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float value) { S().fixedDeltaTime = std::max(value, 0.0001f); }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::fixedUnscaledDeltaTime() { return S().fixedDeltaTime; }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float value) { S().timeScale = std::max(value, 0.0f); }
float Time::maximumDeltaTime() { return S().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float value) { S().maximumDeltaTime = std::max(value, S().fixedDeltaTime); }
int Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixedStep; }

}  // namespace engine
