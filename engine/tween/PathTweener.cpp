/*
 * Startup builds the path from the transform's current position, and Apply places the transform on
 * it and can turn it to face along it. Both check the transform first, as it may be gone by then.
 */
#include "engine/tween/PathTweener.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine::detail {

PathTweener::PathTweener(Transform* transform, std::vector<Vector3> waypoints, PathOptions options, float seconds)
    : transform_(transform), waypoints_(std::move(waypoints)), options_(options) {
    duration = seconds;
}

void PathTweener::Startup() {
    Transform* t = transform_.get();
    if (!t) {
        Kill();
        return;
    }
    if (loopType == LoopType::Incremental) loopType = LoopType::Restart;
    const Vector3 origin = t->position();
    if (relative)
        for (Vector3& w : waypoints_) w += origin;
    // Built here and not in the constructor, because the origin is known only now.
    path_ = TweenPath(origin, waypoints_, options_.type, options_.resolution);
}

void PathTweener::Apply(double amount) {
    Transform* t = transform_.get();
    if (!t) return;
    const float u = static_cast<float>(amount);
    const Vector3 p = path_.PointAt(u);
    t->SetPosition(p);
    if (!options_.lookAhead || !(*options_.lookAhead > 0.0f)) return;
    const float ahead = *options_.lookAhead;
    Vector3 dir = path_.PointAt(u + ahead) - p;
    if (dir.sqrMagnitude() < 1e-10f) dir = p - path_.PointAt(u - ahead);  // at the end: keep the last heading
    // If both directions are nearly zero, there is no heading to face and the rotation is left
    // alone.
    if (dir.sqrMagnitude() >= 1e-10f) t->SetRotation(Quaternion::LookRotation(dir));
}

}  // namespace engine::detail
