/*
 * Declares the tween starters, the routine builders behind them and a few immediate transform
 * changes. Starters register what they start under the transform's instance ID and a channel, and
 * the stop functions find tweens by that pair. A routine from a builder is outside this registry
 * until it is passed to StartActiveCoroutine, so starting it by other means leaves it out of reach
 * of the stop functions. All the state is in the one list returned by CurrentActiveRoutines.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "toolkit/Reference.h"

namespace engine {
// Only pointers to it are used here, so a declaration is enough.
class Rigidbody;
}

// The channels of transform tweens: one running tween per transform and channel.
enum class CoroutineType { Position = 0, PositionX = 1, PositionY = 2, PositionZ = 3, Rotation = 4, Scale = 5 };
// The starters below use Linear; Spherical can be chosen only through the builders that take a
// LerpType.
enum class LerpType { Linear = 0, Spherical = 1 };

// Transform tweens on the shared routine runner, so they outlive the component that asked for them.
// Starting a tween stops the running tween of the same transform and channel.
class TransformUtils {
public:
    using Callback = std::function<void()>;
    using Multiplier = std::shared_ptr<const Utilities::IReadOnlyReference<float>>;

    // One entry of the registry. It keeps the transform's ID and not a pointer, so an entry can
    // outlast its transform without dangling.
    struct ActiveRoutine {
        engine::Coroutine Coroutine;
        int TransformInstanceID = 0;
        ::CoroutineType CoroutineType = ::CoroutineType::Position;
    };

    // Registry.
    static engine::Coroutine StartActiveCoroutine(engine::Transform* t, engine::Routine routine, CoroutineType type);
    // Also drops the entries of other transforms and channels whose tweens have ended.
    static void StopActiveCoroutines(int instanceID, CoroutineType type);
    // Throws std::logic_error when `c` is not a registered tween of `t`.
    static void StopCoroutine(engine::Transform* t, const engine::Coroutine& c);
    static void StopAllTransformCoroutines(engine::Transform* t);
    static void StopAllTransformCoroutines(const engine::Component* c) { StopAllTransformCoroutines(c ? c->transform() : nullptr); }
    static void StopAllPositionCoroutines(engine::Transform* t);
    // Gives the live list, not a copy. Starting or stopping a tween changes it, so don't keep
    // iterators or references to entries across such calls.
    static std::vector<ActiveRoutine>& CurrentActiveRoutines();

    // Starters. A curve shapes the progress; the callback runs when the tween ends on its own.
    static engine::Coroutine MovePosition(engine::Transform* t, engine::Vector3 newPos, float time = 0,
                                          Callback callback = {}, Multiplier multiplier = {},
                                          const engine::AnimationCurve* curve = nullptr);
    // Takes no multiplier, so it runs at normal speed.
    static engine::Coroutine MoveLocalPosition(engine::Transform* t, engine::Vector3 newPos, float time,
                                               Callback callback = {}, const engine::AnimationCurve* curve = nullptr);
    // axis 0 = x, 1 = y, 2 = z.
    static engine::Coroutine MovePositionAxis(engine::Transform* t, int axis, float value, float time, bool local = false,
                                              Callback callback = {}, const engine::AnimationCurve* curve = nullptr);
    // Moves the body in physics steps instead of frames. A null body or a bad axis gives an empty
    // handle.
    static engine::Coroutine MovePositionAxis(engine::Rigidbody* body, int axis, float value, float time,
                                              Callback callback = {}, const engine::AnimationCurve* curve = nullptr);
    static engine::Coroutine MoveRotation(engine::Transform* t, engine::Quaternion newRot, float time, bool local = false,
                                          Callback callback = {}, Multiplier multiplier = {},
                                          const engine::AnimationCurve* curve = nullptr);
    // Throws std::invalid_argument unless time is above 0. It has no callback, so its end can be
    // seen only through the handle.
    static engine::Coroutine RotateAround(engine::Transform* t, engine::Vector3 pos, engine::Vector3 axis, float angle, float time);
    static engine::Coroutine MoveScale(engine::Transform* t, engine::Vector3 scale, float time, Callback postExecute = {});
    // Throws std::logic_error when the curve has no keys. The curve is copied once the routine
    // runs, so later edits to it don't affect the tween.
    static engine::Coroutine MoveScale(engine::Transform* t, engine::Vector3 scale, float time,
                                       const engine::AnimationCurve& curve, Callback postExecute = {});

    // Routine builders (unstarted, unregistered).
    static engine::Routine MovePositionIEnumerator(engine::Transform* t, bool local, engine::Vector3 newPosition, float time,
                                                   Multiplier multiplier, LerpType lerpType,
                                                   const engine::AnimationCurve* curve, bool isFixedUpdate, Callback postExecute);
    // A null transform or an axis outside 0 to 2 ends the routine without running the callback.
    static engine::Routine MovePositionElement(engine::Transform* t, bool local, int axis, float value, float time,
                                               const engine::AnimationCurve* curve, Callback postExecute);
    static engine::Routine MovePositionElementRigidbody(engine::Rigidbody* body, int axis, float value, float time,
                                                        const engine::AnimationCurve* curve, Callback postExecute);
    // The multiplier is shared by pointer, so the value it refers to lives at least as long as the
    // routine.
    static engine::Routine LerpRotation(engine::Transform* t, bool local, engine::Quaternion target, float time,
                                        Multiplier multiplier, LerpType lerpType, const engine::AnimationCurve* curve,
                                        Callback postExecute);
    // A null curve means even progress; one without keys throws from this call, before there is a
    // routine.
    static engine::Routine LerpScale(engine::Transform* t, engine::Vector3 b, float time,
                                     const engine::AnimationCurve* curve, Callback postExecute);
    static engine::Routine RotateAroundRoutine(engine::Transform* t, engine::Vector3 pos, engine::Vector3 axis, float angle,
                                               float time);

    // Immediate operations.
    static void SetPositionAxis(engine::Transform* t, int axis, float value);
    static void SetLocalPositionAxis(engine::Transform* t, int axis, float value);
    static void SetScaleAxis(engine::Transform* t, int axis, float value);
    // Throws std::invalid_argument when a local scale axis, or the parents' scale on an axis, is
    // 0. The new scale itself may be 0, but a later call would then throw.
    static void SetLossyScale(engine::Transform* t, engine::Vector3 newLossyScale);
    // Does nothing when c is null.
    static void SetParent(const engine::Component* c, engine::Transform* parent, bool worldPositionStays);
    static engine::Transform* FindRootParent(engine::Transform* t);
};
