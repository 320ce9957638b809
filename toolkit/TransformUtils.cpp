#include "toolkit/TransformUtils.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Ptr.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"

std::vector<TransformUtils::ActiveRoutine>& TransformUtils::CurrentActiveRoutines() {
    static std::vector<ActiveRoutine> routines;
    return routines;
}

void TransformUtils::StopActiveCoroutines(int instanceID, CoroutineType type) {
    auto& all = CurrentActiveRoutines();
    engine::World* world = engine::World::Current();
    const auto snapshot = all;
    all.clear();
    for (const auto& r : snapshot) {
        if (r.TransformInstanceID == instanceID && r.CoroutineType == type) {
            if (world) world->routines().StopShared(r.Coroutine);
            continue;
        }
        if (r.Coroutine.IsRunning()) all.push_back(r);
    }
}

void TransformUtils::StopAllTransformCoroutines(engine::Transform* t) {
    if (!t) return;
    for (int c = 0; c <= static_cast<int>(CoroutineType::Scale); ++c)
        StopActiveCoroutines(t->GetInstanceID(), static_cast<CoroutineType>(c));
}

engine::Coroutine TransformUtils::StartActiveCoroutine(engine::Transform* t, engine::Routine routine, CoroutineType type) {
    engine::World* world = engine::World::Current();
    if (!t || !world) return {};
    StopActiveCoroutines(t->GetInstanceID(), type);
    engine::Coroutine handle = world->routines().StartShared(std::move(routine));
    CurrentActiveRoutines().push_back({handle, t->GetInstanceID(), type});
    return handle;
}

engine::Coroutine TransformUtils::MoveScale(engine::Transform* t, engine::Vector3 scale, float time,
                                            std::function<void()> postExecute) {
    return StartActiveCoroutine(t, LerpScale(t, scale, time, nullptr, std::move(postExecute)), CoroutineType::Scale);
}

engine::Coroutine TransformUtils::MoveScale(engine::Transform* t, engine::Vector3 scale, float time,
                                            const engine::AnimationCurve& curve, std::function<void()> postExecute) {
    if (curve.length() == 0) throw std::logic_error("MoveScale: the curve has no keys");
    return StartActiveCoroutine(t, LerpScale(t, scale, time, &curve, std::move(postExecute)), CoroutineType::Scale);
}

engine::Routine TransformUtils::LerpScale(engine::Transform* t, engine::Vector3 b, float time,
                                          const engine::AnimationCurve* curvePtr, std::function<void()> postExecute) {
    engine::Ptr<engine::Transform> target(t);
    if (!target) co_return;
    // The routine keeps its own copy: the designer's curve may belong to a component that goes away.
    std::optional<engine::AnimationCurve> curve;
    if (curvePtr) curve = *curvePtr;
    const engine::Vector3 start = target->localScale();
    bool mirrored = false;
    if (curve) {
        const float first = curve->keys().front().value, last = curve->keys().back().value;
        const float from = start.magnitude(), to = b.magnitude();
        mirrored = (first > last && from < to) || (first < last && from > to);
    }
    float elapsed = 0;
    for (;;) {
        if (elapsed >= time) {
            if (postExecute) postExecute();
            co_return;
        }
        elapsed = std::min(time, elapsed + engine::Time::deltaTime());
        const float u = elapsed / time;
        float p = u;
        if (curve) p = mirrored ? 1 - curve->Evaluate(1 - u) : curve->Evaluate(u);
        if (!target) co_return;
        target->SetLocalScale(start + (b - start) * p);
        co_await engine::NextFrame{};
    }
}
