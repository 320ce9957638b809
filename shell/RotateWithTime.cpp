/*
 * Turns an object in one of two ways. For Local and Global, Update adds a small turn each frame
 * while isRotated is set; for LocalCurve a coroutine sets the angles, and the end of one cycle
 * starts the next. currentCycleTime is the cycle length after the speed multiplier, and
 * lastRotateDelta the last value the coroutine delivered, from which a speed change carries on.
 * Awake has to set currentCycleTime before Start begins the first cycle.
 */
#include "shell/RotateWithTime.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/core/Ptr.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "toolkit/CoroutineUtils.h"

ISLE_TYPE(RotateWithTime) {
    type.Base<engine::Behaviour>()
        .Field("rotateFromStart", &RotateWithTime::rotateFromStart)
        .Field("rotateType", &RotateWithTime::rotateType)
        .Field("rotateVector", &RotateWithTime::rotateVector)
        .Field("startRotateVector", &RotateWithTime::startRotateVector)
        .Field("cycleTime", &RotateWithTime::cycleTime)
        .Field("curve", &RotateWithTime::curve)
        .Method("StartCurveRotate", &RotateWithTime::StartCurveRotate)
        .Method("StopCurveRotate", &RotateWithTime::StopCurveRotate)
        .Method("SetSpeedMultiplier", &RotateWithTime::SetSpeedMultiplier);
}

void RotateWithTime::Awake() { currentCycleTime = cycleTime; }

void RotateWithTime::Start() {
    isRotated = rotateFromStart;
    // A curve starts whatever rotateFromStart says; that flag does not hold the cycle back.
    if (rotateType == RotateType::LocalCurve) StartCurveRotate();
}

void RotateWithTime::Update() {
    if (!isRotated) return;
    // Scaling by the frame time keeps the rate independent of the frame rate: 90 degrees per
    // second over a 0.02 s frame is a turn of 1.8 degrees.
    const engine::Quaternion step = engine::Quaternion::Euler(rotateVector * engine::Time::deltaTime());
    if (rotateType == RotateType::Global) transform()->SetRotation(transform()->rotation() * step);
    else if (rotateType == RotateType::Local) transform()->SetLocalRotation(transform()->localRotation() * step);
}

void RotateWithTime::StartCurveRotate() { RunCycle(0, currentCycleTime); }

void RotateWithTime::StopCurveRotate() { CoroutineUtils::StopCoroutine(cycle); }

void RotateWithTime::SetSpeedMultiplier(float multiplier) {
    // Worked out from cycleTime and not from the current value, so repeated calls do not add up:
    // cycleTime 2 at multiplier 4 gives 0.5 s each time.
    currentCycleTime = cycleTime / (multiplier < 0 ? 0.0001f : multiplier);
    if (!cycle.IsRunning()) return;
    StopCurveRotate();
    // A running cycle goes on from where it is, in the time that is left: at 0.25 with a new cycle
    // time of 2 s, it runs to 1 in 1.5 s.
    if (lastRotateDelta >= 1) RunCycle(0, currentCycleTime);
    else RunCycle(lastRotateDelta, currentCycleTime * (1 - lastRotateDelta));
}

void RotateWithTime::OnDestroy() { StopCurveRotate(); }

void RotateWithTime::RunCycle(float from, float time) {
    // One cycle at a time: a new start replaces the running one.
    StopCurveRotate();
    // The callbacks hold a Ptr and test it before use, in case the coroutine outlasts this object.
    const engine::Ptr<RotateWithTime> self(this);
    cycle = CoroutineUtils::StartCoroutine(CoroutineUtils::LerpFloat(
        from, 1, time, &curve,
        [self](float value) {
            if (!self) return;
            self->lastRotateDelta = value;
            if (self->rotateType != RotateType::LocalCurve) return;
            // The clamp keeps a curve that overshoots within the two end angles: from 0 to 90
            // degrees, a value of 0.5 gives 45 and a value of 1.2 gives 90.
            const engine::Vector3 angles = self->startRotateVector +
                                           (self->rotateVector - self->startRotateVector) * engine::Mathf::Clamp01(value);
            self->transform()->SetLocalRotation(engine::Quaternion::Euler(angles));
        },
        [self] {
            if (!self) return;
            // Called from inside the ending cycle: let it finish on its own rather than stop it.
            self->cycle = {};
            // The next cycle starts at 0 with the full time, even when the one that just ended was
            // a shortened remainder.
            self->RunCycle(0, self->currentCycleTime);
        }));
}
