/*
 * Builds tween cores and hands them to the current world's tween system, giving the caller a
 * handle. The factories check the functions they are given, then go through Register, which needs
 * a world. A rejected request logs an error and returns an empty handle, on which chained settings
 * are ignored.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// A tween with nothing to render: a delayed call is its completion.
class EmptyTweener final : public detail::TweenCore {
public:
    explicit EmptyTweener(float seconds) {
        duration = seconds;
        ease = Ease::Linear;
    }
};

}  // namespace

TweenHandle Tween::Reject(const char* why) {
    Log::Error(why);
    return {};
}

TweenHandle Tween::Register(std::shared_ptr<detail::TweenCore> core) {
    TweenSystem* system = TweenSystem::Get();
    if (!system) return Reject("Tween: no world to run the tween in");
    if (!core) return {};
    if (!std::isfinite(core->duration)) {
        Log::Warning("Tween: a duration that is not a finite number counts as 0");
        core->duration = 0.0f;
    }
    // Made before the move, which leaves core null.
    TweenHandle handle(core);
    system->Add(std::move(core));
    return handle;
}

TweenHandle Tween::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                        float jumpPower, int numJumps, float duration) {
    if (!getter || !setter) return Reject("Tween::Jump needs a getter and a setter");
    return Register(std::make_shared<detail::JumpTweener>(std::move(getter), std::move(setter), endValue, jumpPower,
                                                          numJumps, duration));
}

// Without a world this wraps an empty handle, and adding items to it does nothing.
Sequence Tween::NewSequence() { return Sequence(Register(std::make_shared<detail::SequenceCore>()).core()); }

TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback, UpdateTime time) {
    if (!callback) return Reject("Tween::DelayedCall needs a callback");
    // The wait is the core's duration, not its delay, so OnComplete fires when it runs out; with 0
    // or less that is the first update.
    return Register(std::make_shared<EmptyTweener>(delay)).OnComplete(std::move(callback)).SetUpdate(time);
}

int Tween::Kill(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Get();
    return system ? system->KillTarget(target, complete) : 0;
}

}  // namespace engine
