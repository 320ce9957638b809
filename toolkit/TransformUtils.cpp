/*
 * Runs position, rotation and scale tweens as routines and keeps one shared list of their handles.
 * A starter builds a routine and passes it to StartActiveCoroutine, which stops the tween on the
 * same transform and channel, starts the new one and records it. The routine then alternates
 * between writing a step and waiting for a frame or physics step, and gives up when it finds its
 * target gone. An entry is not removed at the moment its tween ends; a later StopActiveCoroutines
 * call drops it. The functions at the end change a transform at once, without a routine.
 */
#include "toolkit/TransformUtils.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Ptr.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Waits.h"
#include "toolkit/CoroutineUtils.h"

namespace {

using engine::Vector3;

bool IsAxis(int axis) { return axis >= 0 && axis <= 2; }
// Maps axis 0, 1, 2 to PositionX, PositionY, PositionZ (1, 2, 3), so it depends on the numeric
// values of the enum.
CoroutineType AxisChannel(int axis) { return static_cast<CoroutineType>(1 + axis); }

// Any axis other than 0 or 1 reads z, so callers check the range with IsAxis first.
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

// A null curve gives an empty optional, which Shape treats as even progress. The routines call
// this in their bodies, so the caller's curve must still exist when the body begins to run.
std::optional<engine::AnimationCurve> Copy(const engine::AnimationCurve* curve) {
    if (!curve) return std::nullopt;
    return *curve;
}

// A curve may return values outside 0 to 1; the callers clamp the result.
float Shape(const std::optional<engine::AnimationCurve>& curve, float u) { return curve ? curve->Evaluate(u) : u; }

// Read again on every frame, so changing the referenced value alters the speed of a tween already
// running, and 0 holds it in place. No multiplier means normal speed.
float Rate(const TransformUtils::Multiplier& m) { return m ? m->Value() : 1.0f; }

Vector3 GetPosition(const engine::Transform& t, bool local) { return local ? t.localPosition() : t.position(); }
void PutPosition(engine::Transform& t, bool local, const Vector3& v) {
    if (local)
        t.SetLocalPosition(v);
    else
        t.SetPosition(v);
}

// Called inside the tween loops, so a bad type throws from the running routine and not from the
// code that built it.
void CheckLerpType(LerpType type) {
    if (type != LerpType::Linear && type != LerpType::Spherical) throw std::out_of_range("lerpType");
}

// The scale tween's steps (the checked start is LerpScale).
engine::Routine LerpScaleSteps(engine::Transform* t, Vector3 b, float time, const engine::AnimationCurve* curvePtr,
                               TransformUtils::Callback postExecute) {
    // The target is tested again after each wait and before it is written, because it may be
    // destroyed while the routine is suspended.
    engine::Ptr<engine::Transform> target(t);
    if (!target) co_return;
    // The routine keeps its own copy: the designer's curve may belong to a component that goes away.
    const auto curve = Copy(curvePtr);
    const Vector3 start = target->localScale();
    bool mirrored = false;
    if (curve) {
        // LerpScale has already refused a curve without keys, so front and back exist.
        const float first = curve->keys().front().value, last = curve->keys().back().value;
        // Growing or shrinking is judged by the length of the whole scale vector. If the lengths
        // are equal, or the first and last keys have the same value, the curve is used as it is.
        const float from = start.magnitude(), to = b.magnitude();
        mirrored = (first > last && from < to) || (first < last && from > to);
    }
    float elapsed = 0;
    for (;;) {
        // With a time of 0 or less this returns before the division below. Otherwise the callback
        // runs one frame after the last write, because the end is tested only when the loop comes
        // round again.
        if (elapsed >= time) {
            if (postExecute) postExecute();
            co_return;
        }
        // Capping at time makes the last u exactly 1: with a time of 1 and frames of 0.3, elapsed
        // goes 0.3, 0.6, 0.9, 1.
        elapsed = std::min(time, elapsed + engine::Time::deltaTime());
        const float u = elapsed / time;
        float p = u;
        // The mirrored form makes a shrink retrace the matching growth backwards. If a rising
        // curve gives 0.1 at 0.25, a shrink at u = 0.75 has p = 1 - 0.1 = 0.9, the same size the
        // growth had at 0.25. The value is not clamped here, so a curve may overshoot the target.
        if (curve) p = mirrored ? 1 - curve->Evaluate(1 - u) : curve->Evaluate(u);
        if (!target) co_return;
        target->SetLocalScale(start + (b - start) * p);
        co_await engine::NextFrame{};
    }
}

}  // namespace

// One list serves all transforms. It can also hold handles of tweens that have ended, so check
// IsRunning before treating an entry as active.
std::vector<TransformUtils::ActiveRoutine>& TransformUtils::CurrentActiveRoutines() {
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static std::vector<ActiveRoutine> routines;
    return routines;
}

void TransformUtils::StopActiveCoroutines(int instanceID, CoroutineType type) {
    auto& all = CurrentActiveRoutines();
    // Looping over a copy lets the live list be emptied and refilled during the walk; the entries
    // that are kept stay in their old order.
    const auto snapshot = all;
    all.clear();
    for (const auto& r : snapshot) {
        if (r.TransformInstanceID == instanceID && r.CoroutineType == type) {
            CoroutineUtils::Stop(r.Coroutine);
            continue;
        }
        // Ended tweens are dropped here; only running ones can be stopped later.
        if (r.Coroutine.IsRunning()) all.push_back(r);
    }
}

void TransformUtils::StopCoroutine(engine::Transform* t, const engine::Coroutine& c) {
    auto& all = CurrentActiveRoutines();
    const int id = t ? t->GetInstanceID() : 0;
    const auto found = std::find_if(all.begin(), all.end(), [&](const ActiveRoutine& r) {
        // The last test keeps an empty handle from matching an entry whose task is empty too. A
        // tween that has ended is still found until StopActiveCoroutines drops it; after that the
        // same call throws.
        return r.TransformInstanceID == id && r.Coroutine.Task() == c.Task() && c.Task();
    });
    if (found == all.end()) throw std::logic_error("TransformUtils.StopCoroutine: no such tween on the transform");
    // Stop comes before erase because found points into the list and is invalid once the entry is
    // erased.
    CoroutineUtils::Stop(found->Coroutine);
    all.erase(found);
}

void TransformUtils::StopAllTransformCoroutines(engine::Transform* t) {
    if (!t) return;
    // Walks the enum by number from 0 to Scale, so a new channel is covered only if its value lies
    // in that range.
    for (int c = 0; c <= static_cast<int>(CoroutineType::Scale); ++c)
        StopActiveCoroutines(t->GetInstanceID(), static_cast<CoroutineType>(c));
}

void TransformUtils::StopAllPositionCoroutines(engine::Transform* t) {
    if (!t) return;
    // Covers the whole-position channel and the three axis channels, which must stay numbered 0 to
    // 3 without a gap.
    for (int c = 0; c <= static_cast<int>(CoroutineType::PositionZ); ++c)
        StopActiveCoroutines(t->GetInstanceID(), static_cast<CoroutineType>(c));
}

engine::Coroutine TransformUtils::StartActiveCoroutine(engine::Transform* t, engine::Routine routine, CoroutineType type) {
    // Without a transform or a current world the routine is dropped unstarted, and the caller gets
    // an empty handle.
    if (!t || !engine::World::Current()) return {};
    // This has to come before the new entry is added, or the new tween would match its own
    // transform and channel and be stopped.
    StopActiveCoroutines(t->GetInstanceID(), type);
    engine::Coroutine handle = CoroutineUtils::Start(std::move(routine));
    CurrentActiveRoutines().push_back({handle, t->GetInstanceID(), type});
    return handle;
}

engine::Coroutine TransformUtils::MovePosition(engine::Transform* t, Vector3 newPos, float time, Callback callback,
                                               Multiplier multiplier, const engine::AnimationCurve* curve) {
    return StartActiveCoroutine(t, MovePositionIEnumerator(t, false, newPos, time, std::move(multiplier), LerpType::Linear,
                                                           curve, false, std::move(callback)),
                                CoroutineType::Position);
}

// Shares the Position channel with MovePosition, so a local move replaces a world move and the
// reverse. Single-axis tweens have their own channels and keep running beside either one.
engine::Coroutine TransformUtils::MoveLocalPosition(engine::Transform* t, Vector3 newPos, float time, Callback callback,
                                                    const engine::AnimationCurve* curve) {
    return StartActiveCoroutine(
        t, MovePositionIEnumerator(t, true, newPos, time, {}, LerpType::Linear, curve, false, std::move(callback)),
        CoroutineType::Position);
}

engine::Coroutine TransformUtils::MovePositionAxis(engine::Transform* t, int axis, float value, float time, bool local,
                                                   Callback callback, const engine::AnimationCurve* curve) {
    // A bad axis has no channel: nothing runs and no other tween is stopped.
    if (!IsAxis(axis)) return {};
    // Tweens on different axes of one transform can run together, since each has its own channel.
    // World and local moves of the same axis replace each other.
    return StartActiveCoroutine(t, MovePositionElement(t, local, axis, value, time, curve, std::move(callback)),
                                AxisChannel(axis));
}

engine::Coroutine TransformUtils::MovePositionAxis(engine::Rigidbody* body, int axis, float value, float time,
                                                   Callback callback, const engine::AnimationCurve* curve) {
    if (!body || !IsAxis(axis)) return {};
    // Registered under the body's transform, so this and the plain transform tween of the same
    // axis replace each other.
    return StartActiveCoroutine(body->transform(),
                                MovePositionElementRigidbody(body, axis, value, time, curve, std::move(callback)),
                                AxisChannel(axis));
}

engine::Coroutine TransformUtils::MoveRotation(engine::Transform* t, engine::Quaternion newRot, float time, bool local,
                                               Callback callback, Multiplier multiplier, const engine::AnimationCurve* curve) {
    // Local and world rotations use the same channel as RotateAround, so starting one of the three
    // stops whichever is running.
    return StartActiveCoroutine(t, LerpRotation(t, local, newRot, time, std::move(multiplier), LerpType::Linear, curve,
                                                std::move(callback)),
                                CoroutineType::Rotation);
}

engine::Coroutine TransformUtils::RotateAround(engine::Transform* t, Vector3 pos, Vector3 axis, float angle, float time) {
    // Written as a negation so that NaN is refused as well. The throw comes before the current
    // rotation tween is stopped, so that one carries on.
    if (!(time > 0)) throw std::invalid_argument("RotateAround: time must be above 0");
    return StartActiveCoroutine(t, RotateAroundRoutine(t, pos, axis, angle, time), CoroutineType::Rotation);
}

engine::Coroutine TransformUtils::MoveScale(engine::Transform* t, Vector3 scale, float time, Callback postExecute) {
    return StartActiveCoroutine(t, LerpScale(t, scale, time, nullptr, std::move(postExecute)), CoroutineType::Scale);
}

engine::Coroutine TransformUtils::MoveScale(engine::Transform* t, Vector3 scale, float time,
                                            const engine::AnimationCurve& curve, Callback postExecute) {
    // LerpScale runs while the arguments are being built, so if it throws for a curve without
    // keys, the current scale tween has not been stopped.
    return StartActiveCoroutine(t, LerpScale(t, scale, time, &curve, std::move(postExecute)), CoroutineType::Scale);
}

engine::Routine TransformUtils::MovePositionIEnumerator(engine::Transform* t, bool local, Vector3 target, float time,
                                                        Multiplier multiplier, LerpType lerpType,
                                                        const engine::AnimationCurve* curvePtr, bool isFixedUpdate,
                                                        Callback postExecute) {
    engine::Ptr<engine::Transform> self(t);
    if (!self) co_return;
    const auto curve = Copy(curvePtr);
    // Jumps straight to the target, and also keeps the divisions by time below from seeing 0.
    if (time <= 0) {
        PutPosition(*self, local, target);
        if (postExecute) postExecute();
        co_return;
    }
    const Vector3 start = GetPosition(*self, local);
    float elapsed = 0;
    while (elapsed < time) {
        // With a time of 2, frames of 0.1 and a multiplier of 2, elapsed grows by 0.2 a frame and
        // the move takes about 10 frames instead of 20.
        elapsed = std::min(time, elapsed + engine::Time::deltaTime() * Rate(multiplier));
        const float u = std::clamp(Shape(curve, elapsed / time), 0.0f, 1.0f);
        CheckLerpType(lerpType);
        if (!self) co_return;
        PutPosition(*self, local, lerpType == LerpType::Linear ? start + (target - start) * u : Vector3::Slerp(start, target, u));
        if (isFixedUpdate)
            co_await engine::WaitForFixedUpdate{};
        else
            co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // Lands exactly on the target even if the curve ends at another value. This happens after the
    // wait that follows the last step, hence the new check of self.
    PutPosition(*self, local, target);
    if (postExecute) postExecute();
}

engine::Routine TransformUtils::MovePositionElement(engine::Transform* t, bool local, int axis, float value, float time,
                                                    const engine::AnimationCurve* curvePtr, Callback postExecute) {
    engine::Ptr<engine::Transform> self(t);
    if (!self || !IsAxis(axis)) co_return;
    const auto curve = Copy(curvePtr);
    if (time <= 0) {
        PutPosition(*self, local, WithAxis(GetPosition(*self, local), axis, value));
        if (postExecute) postExecute();
        co_return;
    }
    const float start = Axis(GetPosition(*self, local), axis);
    float elapsed = 0;
    while (elapsed < time) {
        elapsed = std::min(time, elapsed + engine::Time::deltaTime());
        const float u = std::clamp(Shape(curve, elapsed / time), 0.0f, 1.0f);
        if (!self) co_return;
        // Only this axis is driven; the others follow whatever else moves the transform.
        PutPosition(*self, local, WithAxis(GetPosition(*self, local), axis, start + (value - start) * u));
        co_await engine::NextFrame{};
    }
    // There is no final jump to value here, so the curve's end decides where the axis stops: from
    // 0 towards 10 with a curve ending at 0.5, it stays at 5.
    if (self && postExecute) postExecute();
}

engine::Routine TransformUtils::MovePositionElementRigidbody(engine::Rigidbody* body, int axis, float value, float time,
                                                             const engine::AnimationCurve* curvePtr, Callback postExecute) {
    engine::Ptr<engine::Rigidbody> self(body);
    if (!self || !IsAxis(axis)) co_return;
    const auto curve = Copy(curvePtr);
    if (time <= 0) {
        // A move without duration places the body directly; the timed steps below go through
        // MovePosition instead.
        self->SetPosition(WithAxis(self->position(), axis, value));
        if (postExecute) postExecute();
        co_return;
    }
    const float start = Axis(self->position(), axis);
    float elapsed = 0;
    while (elapsed < time) {
        // Waiting first puts every write, including the first, after a physics step wait, which is
        // why elapsed advances by the fixed step. The body may vanish during the wait, so it is
        // checked right after.
        co_await engine::WaitForFixedUpdate{};
        if (!self) co_return;
        elapsed = std::min(time, elapsed + engine::Time::fixedDeltaTime());
        const float u = std::clamp(Shape(curve, elapsed / time), 0.0f, 1.0f);
        self->MovePosition(WithAxis(self->position(), axis, start + (value - start) * u));
    }
    if (postExecute) postExecute();
}

engine::Routine TransformUtils::LerpScale(engine::Transform* t, Vector3 b, float time, const engine::AnimationCurve* curve,
                                          Callback postExecute) {
    // Checked before the routine exists, so the caller gets the error at the start.
    if (curve && curve->length() == 0) throw std::logic_error("LerpScale: the curve has no keys");
    return LerpScaleSteps(t, b, time, curve, std::move(postExecute));
}

engine::Routine TransformUtils::LerpRotation(engine::Transform* t, bool local, engine::Quaternion target, float time,
                                             Multiplier multiplier, LerpType lerpType, const engine::AnimationCurve* curvePtr,
                                             Callback postExecute) {
    engine::Ptr<engine::Transform> self(t);
    if (!self) co_return;
    const auto curve = Copy(curvePtr);
    // Does not test self, so each call must follow a check made since the last wait.
    auto put = [&](const engine::Quaternion& q) {
        if (local)
            self->SetLocalRotation(q);
        else
            self->SetRotation(q);
    };
    if (time <= 0) {
        put(target);
        if (postExecute) postExecute();
        co_return;
    }
    const engine::Quaternion start = local ? self->localRotation() : self->rotation();
    float elapsed = 0;
    while (elapsed < time) {
        elapsed = std::min(time, elapsed + engine::Time::deltaTime() * Rate(multiplier));
        const float u = std::clamp(Shape(curve, elapsed / time), 0.0f, 1.0f);
        CheckLerpType(lerpType);
        if (!self) co_return;
        put(lerpType == LerpType::Linear ? engine::Quaternion::Lerp(start, target, u) : engine::Quaternion::Slerp(start, target, u));
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // As in the position tween, the rotation ends exactly on the target whatever the curve's last
    // value is.
    put(target);
    if (postExecute) postExecute();
}

engine::Routine TransformUtils::RotateAroundRoutine(engine::Transform* t, Vector3 pos, Vector3 axis, float angle, float time) {
    engine::Ptr<engine::Transform> self(t);
    // Zero and negative angles end the routine without turning; to turn the other way, pass the
    // opposite axis.
    if (!self || angle <= 0 || !(time > 0)) co_return;
    // An angle of 90 over 2 seconds gives a rate of 45 per second.
    const float rate = angle / time;
    float turned = 0;
    while (turned < angle) {
        const float step = rate * engine::Time::deltaTime();
        turned = std::min(angle, turned + step);
        if (!self) co_return;
        self->RotateAround(pos, axis, step);
        co_await engine::NextFrame{};
    }
}

// Reads the current position and writes it back with one component replaced. A null transform or
// an axis outside 0 to 2 is ignored, as in the two setters below.
void TransformUtils::SetPositionAxis(engine::Transform* t, int axis, float value) {
    if (t && axis >= 0 && axis <= 2) t->SetPosition(WithAxis(t->position(), axis, value));
}

void TransformUtils::SetLocalPositionAxis(engine::Transform* t, int axis, float value) {
    if (t && axis >= 0 && axis <= 2) t->SetLocalPosition(WithAxis(t->localPosition(), axis, value));
}

void TransformUtils::SetScaleAxis(engine::Transform* t, int axis, float value) {
    if (t && axis >= 0 && axis <= 2) t->SetLocalScale(WithAxis(t->localScale(), axis, value));
}

void TransformUtils::SetLossyScale(engine::Transform* t, Vector3 newLossyScale) {
    if (!t) return;
    const Vector3 local = t->localScale(), lossy = t->lossyScale();
    // Both checks guard divisions: the local scale divides just below, and the parent scale
    // divides in the final line.
    if (local.x == 0 || local.y == 0 || local.z == 0) throw std::invalid_argument("SetLossyScale: a local scale axis is 0");
    // World scale divided by local scale gives what the parents contribute. With local 2 and world
    // 6 the parents give 3, so a wanted world scale of 12 needs a local scale of 4.
    const Vector3 parent(lossy.x / local.x, lossy.y / local.y, lossy.z / local.z);
    if (parent.x == 0 || parent.y == 0 || parent.z == 0) throw std::invalid_argument("SetLossyScale: a parent scale axis is 0");
    t->SetLocalScale({newLossyScale.x / parent.x, newLossyScale.y / parent.y, newLossyScale.z / parent.z});
}

void TransformUtils::SetParent(const engine::Component* c, engine::Transform* parent, bool worldPositionStays) {
    if (c) c->transform()->SetParent(parent, worldPositionStays);
}

// Returns t itself when it has no parent, and null for null.
engine::Transform* TransformUtils::FindRootParent(engine::Transform* t) {
    while (t && t->parent()) t = t->parent();
    return t;
}
