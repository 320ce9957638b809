#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

// Transform shortcuts of the tween library. Each tween targets its transform (see Tween); a null
// transform logs an error and gives an inactive handle. Position tweens of one axis drive that axis
// alone, so the other axes follow whatever else moves the transform.
namespace engine::TweenExt {

TweenHandle DOMove(Transform* t, Vector3 endValue, float duration);
TweenHandle DOMoveX(Transform* t, float endValue, float duration);
TweenHandle DOMoveY(Transform* t, float endValue, float duration);
TweenHandle DOMoveZ(Transform* t, float endValue, float duration);
TweenHandle DOLocalMove(Transform* t, Vector3 endValue, float duration);
TweenHandle DOLocalMoveX(Transform* t, float endValue, float duration);
TweenHandle DOLocalMoveY(Transform* t, float endValue, float duration);
TweenHandle DOLocalMoveZ(Transform* t, float endValue, float duration);

// End values are Euler angles in degrees; see RotateMode.
TweenHandle DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
// Turns to face a world point (taken when the tween starts), the shortest way.
TweenHandle DOLookAt(Transform* t, Vector3 towards, float duration, Vector3 up = Vector3::up());

// Local scale.
TweenHandle DOScale(Transform* t, Vector3 endValue, float duration);
TweenHandle DOScale(Transform* t, float endValue, float duration);
TweenHandle DOScaleX(Transform* t, float endValue, float duration);
TweenHandle DOScaleY(Transform* t, float endValue, float duration);
TweenHandle DOScaleZ(Transform* t, float endValue, float duration);

// World position in `numJumps` hops rising jumpPower above the straight line to endValue.
TweenHandle DOJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration);
// World position along waypoints from where the transform stands when the tween starts (see TweenPath).
TweenHandle DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathOptions options = {});

// Kills the tweens targeting `target`; returns the count.
int DOKill(const Object* target, bool complete = false);

}  // namespace engine::TweenExt
