#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Coroutine.h"

enum class RotateType { Local = 0, Global = 1, LocalCurve = 2 };

// Turns its object at a steady rate (locally or in world space), or between two angles along a curve,
// cycle after cycle on the shared routine runner.
class RotateWithTime : public engine::Behaviour {
public:
    bool rotateFromStart = true;
    RotateType rotateType = RotateType::Local;
    // Degrees per second for Local and Global; the end angles for LocalCurve.
    engine::Vector3 rotateVector;
    // The start angles for LocalCurve.
    engine::Vector3 startRotateVector;
    float cycleTime = 1;
    engine::AnimationCurve curve;

    bool IsRotated() const { return isRotated || cycle.IsRunning(); }
    void StartCurveRotate();
    void StopCurveRotate();
    void SetSpeedMultiplier(float multiplier);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runtime.
    bool isRotated = false;
    float currentCycleTime = 0;
    float lastRotateDelta = -1;

private:
    // One run of the curve value from `from` to 1 over `time`; whole cycles follow.
    void RunCycle(float from, float time);
    engine::Coroutine cycle;
};
