#include "toolkit/CoroutineUtils.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "toolkit/FindOrCreate.h"

namespace {

template <class F>
const F& Required(const F& f, const char* what) {
    if (!f) throw std::invalid_argument(std::string(what) + " is missing");
    return f;
}

void Run(const CoroutineUtils::Action& action) {
    if (action) action();
}

}  // namespace

// ---------------------------------------------------------------- runner

CoroutineHandler* CoroutineUtils::CoroutineHandler() {
    return Utilities::FindOrCreate(coroutineHandler, "Coroutine Handler");
}

engine::Coroutine CoroutineUtils::StartCoroutine(engine::Routine routine) {
    ::CoroutineHandler* runner = CoroutineHandler();
    return runner ? runner->StartCoroutine(std::move(routine)) : engine::Coroutine{};
}

void CoroutineUtils::StopCoroutine(const engine::Coroutine& handle) {
    // No runner made for a stop: a runner that is gone took its routines with it.
    if (coroutineHandler) coroutineHandler->StopCoroutine(handle);
}

void CoroutineUtils::StopCoroutineIfRunning(engine::Behaviour* host, const engine::Coroutine& handle) {
    if (host && handle.Task()) host->StopCoroutine(handle);
}

void CoroutineUtils::StopCoroutineIfRunning(engine::Behaviour* host, engine::Coroutine& handle) {
    if (!handle.Task()) return;
    if (host) host->StopCoroutine(handle);
    handle = {};
}

namespace {

engine::Routine CallbackRoutine(std::shared_ptr<engine::CustomYieldInstruction> wait, CoroutineUtils::Action callback) {
    while (wait && wait->keepWaiting()) co_await engine::NextFrame{};
    Run(callback);
}

}  // namespace

engine::Coroutine CoroutineUtils::Callback(std::shared_ptr<engine::CustomYieldInstruction> customYieldInstruction,
                                           Action callback) {
    return Start(CallbackRoutine(std::move(customYieldInstruction), std::move(callback)));
}

// ---------------------------------------------------------------- one-shot waits

engine::Routine CoroutineUtils::ExecuteAfter(YieldInstruction wait) {
    if (auto* w = std::get_if<engine::NextFrame>(&wait)) {
        co_await *w;
    } else if (auto* s = std::get_if<engine::WaitForSeconds>(&wait)) {
        co_await *s;
    } else if (auto* r = std::get_if<engine::WaitForSecondsRealtime>(&wait)) {
        co_await *r;
    } else if (auto* f = std::get_if<engine::WaitForFixedUpdate>(&wait)) {
        co_await *f;
    } else if (auto* e = std::get_if<engine::WaitForEndOfFrame>(&wait)) {
        co_await *e;
    } else if (auto* u = std::get_if<engine::WaitUntil>(&wait)) {
        co_await *u;
    } else if (auto* ww = std::get_if<engine::WaitWhile>(&wait)) {
        co_await *ww;
    } else if (auto* c = std::get_if<std::shared_ptr<engine::CustomYieldInstruction>>(&wait); c && *c) {
        co_await *c;
    } else if (auto* h = std::get_if<engine::Coroutine>(&wait)) {
        co_await *h;
    } else {
        co_await engine::NextFrame{};  // none
    }
}

engine::Routine CoroutineUtils::ExecuteAfter(Action executeAction, YieldInstruction yieldInstruction) {
    co_await ExecuteAfter(std::move(yieldInstruction));
    Required(executeAction, "ExecuteAfter: executeAction")();
}

engine::Routine CoroutineUtils::WaitForFrames(Action executeAction, int framesAmount) {
    for (int i = 0; i < framesAmount; ++i) co_await engine::NextFrame{};
    Run(executeAction);
}

// ---------------------------------------------------------------- delays

engine::Routine CoroutineUtils::Delay(float time) { co_await engine::WaitForSeconds{time}; }

engine::Routine CoroutineUtils::Delay(float time, Action postExecute) {
    if (time > 0) co_await engine::WaitForSeconds{time};
    Run(postExecute);
}

engine::Routine CoroutineUtils::Delay(float time, Action postExecute, FloatReference multiplier) {
    if (time > 0) {
        float elapsed = 0;
        while (elapsed < time) {
            elapsed += engine::Time::deltaTime() * Required(multiplier, "Delay: multiplier")->Value();
            co_await engine::NextFrame{};
        }
    }
    Run(postExecute);
}

engine::Routine CoroutineUtils::Delay(float time, FloatReference multiplier, Action postExecute, StopAction stopAction) {
    if (time > 0) {
        float t = 0;
        while (time > t) {
            t = std::min(t + engine::Time::deltaTime() * Required(multiplier, "Delay: multiplier")->Value(), time);
            if (stopAction && stopAction(t)) break;
            co_await engine::NextFrame{};
        }
    }
    Run(postExecute);
}

engine::Routine CoroutineUtils::Delay(YieldInstruction yieldInstruction, Action postExecute) {
    co_await ExecuteAfter(std::move(yieldInstruction));
    Run(postExecute);
}

engine::Routine CoroutineUtils::FixedlyUpdatedDelay(float delay, Action postExecute) {
    float elapsed = 0;
    while (elapsed < delay) {
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForFixedUpdate{};
    }
    Required(postExecute, "FixedlyUpdatedDelay: postExecute")();
}

// ---------------------------------------------------------------- interpolation

namespace {

engine::Routine LerpFloatRoutine(float a, float b, float time, std::optional<engine::AnimationCurve> curve,
                                 CoroutineUtils::Predicate predicate, CoroutineUtils::Action callback) {
    if (time <= 0) {
        Required(predicate, "LerpFloat: predicate")(b);
        co_return;
    }
    float t = 0;
    while (t < time) {
        t = std::min(time, t + engine::Time::deltaTime());
        float u = t / time;
        if (curve) u = curve->Evaluate(u);
        Required(predicate, "LerpFloat: predicate")(a + (b - a) * engine::Mathf::Clamp01(u));
        co_await engine::NextFrame{};
    }
    Run(callback);
}

}  // namespace

engine::Routine CoroutineUtils::LerpFloat(float a, float b, float time, const engine::AnimationCurve* curve,
                                          Predicate predicate, Action callback) {
    // The routine keeps its own copy: the designer's curve may belong to a component that goes away.
    return LerpFloatRoutine(a, b, time, curve ? std::optional(*curve) : std::nullopt, std::move(predicate),
                            std::move(callback));
}

engine::Routine CoroutineUtils::LerpFloat(float a, float b, float time, Predicate predicate, Action callback) {
    return LerpFloat(a, b, time, nullptr, std::move(predicate), std::move(callback));
}

engine::Routine CoroutineUtils::LerpFloat01(float time, Predicate predicate, Action callback) {
    return LerpFloat(0, 1, time, nullptr, std::move(predicate), std::move(callback));
}

engine::Routine CoroutineUtils::LerpFloat01(float time, const engine::AnimationCurve* curve, Predicate predicate,
                                            Action callback) {
    return LerpFloat(0, 1, time, curve, std::move(predicate), std::move(callback));
}

engine::Routine CoroutineUtils::LerpFloat10(float time, Predicate predicate, Action callback) {
    return LerpFloat(1, 0, time, nullptr, std::move(predicate), std::move(callback));
}

engine::Routine CoroutineUtils::LerpFloat10(float time, const engine::AnimationCurve* curve, Predicate predicate,
                                            Action callback) {
    return LerpFloat(1, 0, time, curve, std::move(predicate), std::move(callback));
}

engine::Routine CoroutineUtils::LerpFloat(std::shared_ptr<Utilities::Reference<float>> a, float b, float time) {
    const float start = Required(a, "LerpFloat: reference")->Value();
    if (time <= 0) co_return;
    float t = 0;
    while (t < time) {
        t = std::min(time, t + engine::Time::deltaTime());
        a->SetValue(start + (b - start) * engine::Mathf::Clamp01(t / time));
        co_await engine::NextFrame{};
    }
}

// ---------------------------------------------------------------- repetition

engine::Routine CoroutineUtils::LoopExecute(Action execute, YieldInstruction yieldInstruction) {
    for (;;) {
        Required(execute, "LoopExecute: execute")();
        co_await ExecuteAfter(yieldInstruction);
    }
}

engine::Routine CoroutineUtils::LoopExecute(Action execute, StopFunc stopFunc) {
    for (;;) {
        Required(execute, "LoopExecute: execute")();
        if (Required(stopFunc, "LoopExecute: stopFunc")()) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine CoroutineUtils::LoopExecute(Action execute, float time) {
    return LoopExecute(std::move(execute), YieldInstruction(engine::WaitForSeconds{time}));
}

engine::Routine CoroutineUtils::LoopExecute(Action execute, float time, float startDelay) {
    if (startDelay > 0) co_await engine::WaitForSeconds{startDelay};
    co_await LoopExecute(std::move(execute), time);
}

engine::Routine CoroutineUtils::LoopExecute(Action execute, FloatReference time) {
    for (;;) {
        Required(execute, "LoopExecute: execute")();
        co_await engine::WaitForSeconds{Required(time, "LoopExecute: time")->Value()};
    }
}

engine::Routine CoroutineUtils::LoopExecute(Action execute, float time, StopFunc stopFunc, Action postExecute) {
    return LoopExecute(std::move(execute), YieldInstruction(engine::WaitForSeconds{time}), std::move(stopFunc),
                       std::move(postExecute));
}

engine::Routine CoroutineUtils::LoopExecute(Action execute, YieldInstruction yieldInstruction, StopFunc stopFunc,
                                            Action postExecute) {
    while (!Required(stopFunc, "LoopExecute: stopFunc")()) {
        Required(execute, "LoopExecute: execute")();
        co_await ExecuteAfter(yieldInstruction);
    }
    Run(postExecute);
}

engine::Routine CoroutineUtils::LoopExecute(YieldInstruction yieldInstruction, StopFunc stopFunc, Action postExecute) {
    while (!Required(stopFunc, "LoopExecute: stopFunc")()) co_await ExecuteAfter(yieldInstruction);
    Run(postExecute);
}

engine::Routine CoroutineUtils::LoopExecute(StopFunc stopFunc, Action postExecute) {
    while (!Required(stopFunc, "LoopExecute: stopFunc")()) co_await engine::NextFrame{};
    Run(postExecute);
}
