/*
 * Builds transform tweens and links each to its transform. Moves and scales go through Whole or
 * Axis with a Channel naming the property; rotations, look-ats and paths bring their own cores,
 * and jumps use Tween::Jump. The shortcuts check the pointer first, then register the core and set
 * the target, which is how DOKill finds the tween and how a destroyed transform ends it.
 */
#include "engine/tween/TweenExt.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/RotationTweener.h"

namespace engine::TweenExt {

namespace {

TweenHandle Missing(const char* what) {
    Log::Error(std::string("Tween: ") + what + " needs a transform");
    return {};
}

// Registering comes first because a handle holds its core weakly: SetTarget can reach the core
// only once the system owns it. With no world the handle is empty and SetTarget does nothing.
TweenHandle Linked(Transform* t, std::shared_ptr<detail::TweenCore> core) {
    return Tween::Register(std::move(core)).SetTarget(t);
}

using Vector3Get = Vector3 (Transform::*)() const;
using Vector3Set = void (Transform::*)(const Vector3&);

// Pairs the member functions that read and write one property, so Whole and Axis need no copy for
// each. Both must name the same property, since Axis writes back what it has read.
struct Channel {
    Vector3Get get;
    Vector3Set set;
};
constexpr Channel kWorld{&Transform::position, &Transform::SetPosition};
constexpr Channel kLocal{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Channel kScale{&Transform::localScale, &Transform::SetLocalScale};

TweenHandle Whole(const char* what, Transform* t, Channel c, Vector3 end, float duration) {
    if (!t) return Missing(what);
    // The lambdas hold a Ptr and test it on each use, because a raw pointer would dangle if the
    // transform were destroyed before the tween ended.
    const Ptr<Transform> p(t);
    return Linked(t, std::make_shared<detail::ValueTweener<Vector3>>(
                         [p, c] { return p ? ((*p).*c.get)() : Vector3::zero(); },
                         [p, c](Vector3 v) {
                             // The parentheses are needed: without them the call would bind before
                             // the ->* operator.
                             if (Transform* tr = p.get()) (tr->*c.set)(v);
                         },
                         end, duration));
}

// One axis of a channel; the setter re-reads the others each step.
TweenHandle Axis(const char* what, Transform* t, Channel c, int axis, float end, float duration) {
    if (!t) return Missing(what);
    const Ptr<Transform> p(t);
    return Linked(t, std::make_shared<detail::ValueTweener<float>>(
                         [p, c, axis] { return p ? ((*p).*c.get)()[axis] : 0.0f; },
                         [p, c, axis](float v) {
                             Transform* tr = p.get();
                             if (!tr) return;
                             // With axis 0, v = 3 and a current value of (1, 5, 2), this writes
                             // (3, 5, 2). Tweens on x and y can therefore run side by side on one
                             // transform.
                             Vector3 value = (tr->*c.get)();
                             value[axis] = v;
                             (tr->*c.set)(value);
                         },
                         end, duration));
}

}  // namespace

// The axis numbers index Vector3: 0 is x, 1 is y, 2 is z. The quoted name is used only in the
// error for a null transform.
TweenHandle DOMove(Transform* t, Vector3 e, float d) { return Whole("DOMove", t, kWorld, e, d); }
TweenHandle DOMoveX(Transform* t, float e, float d) { return Axis("DOMoveX", t, kWorld, 0, e, d); }
TweenHandle DOMoveY(Transform* t, float e, float d) { return Axis("DOMoveY", t, kWorld, 1, e, d); }
TweenHandle DOMoveZ(Transform* t, float e, float d) { return Axis("DOMoveZ", t, kWorld, 2, e, d); }
TweenHandle DOLocalMove(Transform* t, Vector3 e, float d) { return Whole("DOLocalMove", t, kLocal, e, d); }
TweenHandle DOLocalMoveX(Transform* t, float e, float d) { return Axis("DOLocalMoveX", t, kLocal, 0, e, d); }
TweenHandle DOLocalMoveY(Transform* t, float e, float d) { return Axis("DOLocalMoveY", t, kLocal, 1, e, d); }
TweenHandle DOLocalMoveZ(Transform* t, float e, float d) { return Axis("DOLocalMoveZ", t, kLocal, 2, e, d); }

TweenHandle DOScale(Transform* t, Vector3 e, float d) { return Whole("DOScale", t, kScale, e, d); }
// The number becomes the end value of all three axes, so proportions are not kept: a plain tween
// of (1, 2, 1) to 3 ends at (3, 3, 3).
TweenHandle DOScale(Transform* t, float e, float d) { return Whole("DOScale", t, kScale, Vector3(e, e, e), d); }
TweenHandle DOScaleX(Transform* t, float e, float d) { return Axis("DOScaleX", t, kScale, 0, e, d); }
TweenHandle DOScaleY(Transform* t, float e, float d) { return Axis("DOScaleY", t, kScale, 1, e, d); }
TweenHandle DOScaleZ(Transform* t, float e, float d) { return Axis("DOScaleZ", t, kScale, 2, e, d); }

TweenHandle DORotate(Transform* t, Vector3 e, float d, RotateMode mode) {
    if (!t) return Missing("DORotate");
    // The flag chooses world rotation here; DOLocalRotate passes true for the local one.
    return Linked(t, std::make_shared<detail::RotationTweener>(t, false, e, mode, d));
}

TweenHandle DOLocalRotate(Transform* t, Vector3 e, float d, RotateMode mode) {
    if (!t) return Missing("DOLocalRotate");
    return Linked(t, std::make_shared<detail::RotationTweener>(t, true, e, mode, d));
}

TweenHandle DOLookAt(Transform* t, Vector3 towards, float d, Vector3 up) {
    if (!t) return Missing("DOLookAt");
    return Linked(t, std::make_shared<detail::RotationTweener>(t, towards, up, d));
}

TweenHandle DOJump(Transform* t, Vector3 e, float power, int jumps, float d) {
    if (!t) return Missing("DOJump");
    const Ptr<Transform> p(t);
    // Tween::Jump registers the tween itself, so the target is set on its result instead of
    // through Linked.
    return Tween::Jump([p] { return p ? p->position() : Vector3::zero(); },
                       [p](Vector3 v) {
                           if (Transform* tr = p.get()) tr->SetPosition(v);
                       },
                       e, power, jumps, d)
        .SetTarget(t);
}

// The list is taken by value and moved on, so the tween has its own waypoints.
TweenHandle DOPath(Transform* t, std::vector<Vector3> waypoints, float d, PathOptions options) {
    if (!t) return Missing("DOPath");
    return Linked(t, std::make_shared<detail::PathTweener>(t, std::move(waypoints), options, d));
}

// Matching is by target, so tweens made elsewhere and linked to the same object with SetTarget are
// killed too.
int DOKill(const Object* target, bool complete) { return Tween::Kill(target, complete); }

}  // namespace engine::TweenExt
