/*
 * Startup captures the starting rotation and works out the target its mode needs, and Apply
 * computes the rotation for the given amount from these. A look-at point overrides the mode in
 * both, so the two methods must branch alike.
 */
#include "engine/tween/RotationTweener.h"

namespace engine::detail {

RotationTweener::RotationTweener(Transform* transform, bool local, Vector3 endEuler, RotateMode mode, float seconds)
    : transform_(transform), local_(local), end_(endEuler), mode_(mode) {
    duration = seconds;
}

RotationTweener::RotationTweener(Transform* transform, Vector3 point, Vector3 up, float seconds)
    : transform_(transform), local_(false), mode_(RotateMode::Fast), lookAt_(point), up_(up) {
    duration = seconds;
}

void RotationTweener::Startup() {
    Transform* t = transform_.get();
    if (!t) {
        Kill();
        return;
    }
    q0_ = Read(*t);
    e0_ = q0_.eulerAngles();
    if (lookAt_) {
        const Vector3 dir = *lookAt_ - t->position();
        // A target at the transform's own position gives no direction, so the rotation stays as it
        // is.
        q1_ = dir.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(dir, up_) : q0_;
        return;
    }
    switch (mode_) {
        case RotateMode::Fast:
            q1_ = Quaternion::Euler(relative ? e0_ + end_ : end_);
            break;
        case RotateMode::FastBeyond360:
            // Kept as angles because a quaternion cannot tell 720 degrees from 0; blending angles
            // from 0 to 720 makes two full turns.
            e1_ = relative ? e0_ + end_ : end_;
            break;
        // No target is needed: Apply scales end_ itself, so 90 degrees at amount 0.5 adds 45 to
        // the start.
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            break;
    }
}

void RotationTweener::Apply(double amount) {
    Transform* t = transform_.get();
    if (!t) return;
    const float u = static_cast<float>(amount);
    Quaternion q;
    if (lookAt_) {
        q = Quaternion::SlerpUnclamped(q0_, q1_, u);
    } else {
        switch (mode_) {
            case RotateMode::Fast:
                q = Quaternion::SlerpUnclamped(q0_, q1_, u);
                break;
            case RotateMode::FastBeyond360:
                q = Quaternion::Euler(Vector3::LerpUnclamped(e0_, e1_, u));
                break;
            case RotateMode::WorldAxisAdd:
                // Differs from the local case only in operand order, which decides whose axes the
                // added turn uses.
                q = Quaternion::Euler(end_ * u) * q0_;
                break;
            case RotateMode::LocalAxisAdd:
                q = q0_ * Quaternion::Euler(end_ * u);
                break;
        }
    }
    if (local_)
        t->SetLocalRotation(q);
    else
        t->SetRotation(q);
}

}  // namespace engine::detail
