#pragma once
#include <functional>
#include <memory>
#include <variant>

#include "engine/math/AnimationCurve.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "toolkit/CoroutineHandler.h"
#include "toolkit/Reference.h"

namespace engine {
class Behaviour;
}

// A wait handed to the factories: none (the next frame), one of the engine's waits, a custom wait
// object, or a started routine (until it ends).
using YieldInstruction =
    std::variant<std::monostate, engine::NextFrame, engine::WaitForSeconds, engine::WaitForSecondsRealtime,
                 engine::WaitForFixedUpdate, engine::WaitForEndOfFrame, engine::WaitUntil, engine::WaitWhile,
                 std::shared_ptr<engine::CustomYieldInstruction>, engine::Coroutine>;

// The shared routine runner (an object that survives scene loads) and factories of the routines the
// toolkit needs again and again. Factories build unstarted routines; a required action that is missing
// throws std::invalid_argument when the routine reaches it, which ends that routine.
class CoroutineUtils {
public:
    using Action = std::function<void()>;
    using StopFunc = std::function<bool()>;
    using Predicate = std::function<void(float)>;
    using StopAction = std::function<bool(float)>;
    // Read anew at every step, so a change speeds up or slows down a routine under way.
    using FloatReference = std::shared_ptr<const Utilities::IReadOnlyReference<float>>;

    // Runner: found among the loaded scenes or created on first use, then reused.
    static ::CoroutineHandler* CoroutineHandler();
    static engine::Coroutine StartCoroutine(engine::Routine routine);
    static engine::Coroutine Start(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    static void StopCoroutine(const engine::Coroutine& handle);
    static void Stop(const engine::Coroutine& handle) { StopCoroutine(handle); }
    static void StopCoroutineIfRunning(engine::Behaviour* host, const engine::Coroutine& handle);
    // Also clears the variable.
    static void StopCoroutineIfRunning(engine::Behaviour* host, engine::Coroutine& handle);
    // Runs `callback` on the first frame at which the wait object no longer waits (first test inside the call).
    static engine::Coroutine Callback(std::shared_ptr<engine::CustomYieldInstruction> customYieldInstruction,
                                      Action callback);

    // Delays.
    static engine::Routine Delay(float time);
    static engine::Routine Delay(float time, Action postExecute);
    static engine::Routine Delay(float time, Action postExecute, FloatReference multiplier);
    static engine::Routine Delay(float time, FloatReference multiplier, Action postExecute, StopAction stopAction);
    static engine::Routine Delay(YieldInstruction yieldInstruction, Action postExecute);
    static engine::Routine FixedlyUpdatedDelay(float delay, Action postExecute);

    // A float from a to b over `time`, reported to `predicate` every frame; `callback` one frame after the last report.
    static engine::Routine LerpFloat(float a, float b, float time, const engine::AnimationCurve* curve, Predicate predicate,
                                     Action callback = {});
    static engine::Routine LerpFloat(float a, float b, float time, Predicate predicate, Action callback = {});
    static engine::Routine LerpFloat01(float time, Predicate predicate, Action callback = {});
    static engine::Routine LerpFloat01(float time, const engine::AnimationCurve* curve, Predicate predicate,
                                       Action callback = {});
    static engine::Routine LerpFloat10(float time, Predicate predicate, Action callback = {});
    static engine::Routine LerpFloat10(float time, const engine::AnimationCurve* curve, Predicate predicate,
                                       Action callback = {});
    // Writes into `a` from its value at the first step towards b.
    static engine::Routine LerpFloat(std::shared_ptr<Utilities::Reference<float>> a, float b, float time);

    // Repetition.
    static engine::Routine LoopExecute(Action execute, YieldInstruction yieldInstruction);
    // The action runs before the first test.
    static engine::Routine LoopExecute(Action execute, StopFunc stopFunc);
    static engine::Routine LoopExecute(Action execute, float time);
    static engine::Routine LoopExecute(Action execute, float time, float startDelay);
    static engine::Routine LoopExecute(Action execute, FloatReference time);
    static engine::Routine LoopExecute(Action execute, float time, StopFunc stopFunc, Action postExecute);
    // The test runs before each action.
    static engine::Routine LoopExecute(Action execute, YieldInstruction yieldInstruction, StopFunc stopFunc,
                                       Action postExecute);
    static engine::Routine LoopExecute(YieldInstruction yieldInstruction, StopFunc stopFunc, Action postExecute);
    static engine::Routine LoopExecute(StopFunc stopFunc, Action postExecute);

    // One-shot waits.
    static engine::Routine ExecuteAfter(YieldInstruction yieldInstruction);
    static engine::Routine ExecuteAfter(Action executeAction, YieldInstruction yieldInstruction);
    static engine::Routine WaitForFrames(Action executeAction, int framesAmount);

    static inline engine::Ptr<::CoroutineHandler> coroutineHandler;
};
