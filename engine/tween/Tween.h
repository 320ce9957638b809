#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

// The tween library. Every tween and delayed call runs in the current world, once a frame after the
// routines and delayed invokes, and:
//   - runs on UNSCALED time and eases with OutQuad (sequences: Linear) unless told otherwise;
//   - takes its start value when it starts (first update after its delay), not when it is made;
//   - with a duration <= 0 jumps to its end and completes on its first update;
//   - ends killed: a handle kept afterwards reads inactive and ignores calls;
//   - linked to a target (SetTarget/SetLink; transform shortcuts link their transform) is killed,
//     without touching the target, when the target is destroyed.
// Callback exceptions are caught and logged by the world.
class Tween {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    static constexpr UpdateTime kDefaultUpdate = UpdateTime::Unscaled;

    // Tweens any value through a getter and a setter, towards endValue over `duration` seconds.
    // T is the end value's type: float, double, int, Vector2, Vector3, Vector4, Quaternion, Color.
    template <class T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        if (!getter || !setter) return Reject("Tween::To needs a getter and a setter");
        return Register(std::make_shared<detail::ValueTweener<T>>(std::move(getter), std::move(setter), endValue,
                                                                  duration));
    }

    // Hops a position to endValue: `numJumps` parabolas rising jumpPower above the straight line.
    static TweenHandle Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                            float jumpPower, int numJumps, float duration);

    // An empty sequence to fill with Append, Join, Insert...
    static Sequence NewSequence();

    // Calls `callback` after `delay` seconds (unscaled unless told). The handle can kill it.
    static TweenHandle DelayedCall(float delay, std::function<void()> callback,
                                   UpdateTime time = UpdateTime::Unscaled);

    // Kills every tween whose target is `target` (completing each first when asked); returns the count.
    static int Kill(const Object* target, bool complete = false);

    // Hands a new tween to the current world's tween system (engine use: shortcuts of other modules).
    static TweenHandle Register(std::shared_ptr<detail::TweenCore> core);

private:
    static TweenHandle Reject(const char* why);
};

}  // namespace engine
