#pragma once
#include <functional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

// The channels of transform tweens: one running tween per transform and channel.
enum class CoroutineType { Position = 0, PositionX = 1, PositionY = 2, PositionZ = 3, Rotation = 4, Scale = 5 };

// Transform tweens on the shared routine runner, so they outlive the component that asked for them.
class TransformUtils {
public:
    struct ActiveRoutine {
        engine::Coroutine Coroutine;
        int TransformInstanceID = 0;
        ::CoroutineType CoroutineType = ::CoroutineType::Position;
    };

    // Stops the running tween of the transform's channel, starts this one and registers it.
    static engine::Coroutine StartActiveCoroutine(engine::Transform* t, engine::Routine routine, CoroutineType type);
    static void StopActiveCoroutines(int instanceID, CoroutineType type);
    static void StopAllTransformCoroutines(engine::Transform* t);

    // Scale towards `scale` over `time`; with a curve the progress follows it (mirrored when its ends
    // run against the change). There is no exact set at the end. Throws for a curve without keys.
    static engine::Coroutine MoveScale(engine::Transform* t, engine::Vector3 scale, float time,
                                       std::function<void()> postExecute = {});
    static engine::Coroutine MoveScale(engine::Transform* t, engine::Vector3 scale, float time,
                                       const engine::AnimationCurve& curve, std::function<void()> postExecute = {});
    static engine::Routine LerpScale(engine::Transform* t, engine::Vector3 b, float time,
                                     const engine::AnimationCurve* curve, std::function<void()> postExecute);

    static std::vector<ActiveRoutine>& CurrentActiveRoutines();
};
