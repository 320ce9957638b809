/*
 * Controls and configures a tween the caller does not own. Each call first locks the weak pointer
 * through Live, which gives null for a dead tween, so a stale handle reads as zero or false and
 * its setters do nothing. Calls that steer the clock, such as Pause or Goto, use Root, which also
 * turns away a tween inside a sequence, because the sequence sets its time.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/tween/TweenSystem.h"

namespace engine {

// The shared pointer returned keeps the core alive for the whole call, even if a callback kills
// the tween meanwhile.
std::shared_ptr<detail::TweenCore> TweenRef::Live() const {
    auto core = core_.lock();
    return core && !core->killed ? core : nullptr;
}

std::shared_ptr<detail::TweenCore> TweenRef::Root(const char* what) const {
    auto core = Live();
    if (core && core->nested) {
        Log::Warning(std::string("Tween: ") + what + " does not apply to a tween inside a sequence");
        return nullptr;
    }
    return core;
}

bool TweenRef::IsActive() const { return Live() != nullptr; }

bool TweenRef::IsPlaying() const {
    const auto core = Live();
    return core && core->playing;
}

float TweenRef::Elapsed() const {
    const auto core = Live();
    return core ? static_cast<float>(core->Elapsed()) : 0.0f;
}

// Duration 2 with 3 loops gives 6 when loops are included; endless loops give -1.
float TweenRef::Duration(bool includeLoops) const {
    const auto core = Live();
    if (!core) return 0.0f;
    if (!includeLoops) return std::max(0.0f, core->duration);
    return core->Infinite() ? -1.0f : static_cast<float>(core->FullDuration());
}

int TweenRef::Loops() const {
    const auto core = Live();
    return core ? core->EffectiveLoops() : 0;
}

void TweenRef::Complete(bool withCallbacks) const {
    if (const auto core = Root("Complete")) CompleteTween(*core, withCallbacks);
}

void TweenRef::Kill(bool complete) const {
    const auto core = Live();
    if (!core) return;
    // A nested tween is killed without completing. If completing has already killed the core, the
    // Kill below returns at once, so onKill runs once.
    if (complete && !core->nested) CompleteTween(*core, true);
    core->Kill();
}

void TweenRef::Pause() const {
    if (const auto core = Root("Pause")) core->playing = false;
}

void TweenRef::Play() const {
    if (const auto core = Root("Play")) core->playing = true;
}

void TweenRef::Restart() const {
    const auto core = Root("Restart");
    if (!core) return;
    // The clock includes the delay, so the delay runs again. A started tween keeps the start
    // values it took the first time; one not yet started still takes them after the delay.
    core->time = 0.0;
    if (core->started) core->Advance(0.0, false);
    core->playing = !core->killed;
}

void TweenRef::Goto(float seconds, bool andPlay) const {
    const auto core = Root("Goto");
    if (!core) return;
    if (!std::isfinite(seconds)) return;
    const double delay = std::max(0.0f, core->delay);
    // Seconds count from the end of the delay: with a delay of 1, Goto(2) sets the clock to 3.
    core->time = delay + std::max(0.0f, seconds);
    const bool done = core->Advance(core->time, false);
    if (core->killed) return;
    if (done) {
        // The silent Advance marked completion as done without calling onComplete, so it is called
        // here, before the finished tween is killed.
        if (core->onComplete) core->Call(core->onComplete);
        core->Kill();
        return;
    }
    core->playing = andPlay;
}

void TweenRef::DoSetEase(Ease ease) const {
    if (const auto core = Live()) {
        core->ease = ease;
        // A curve takes precedence over the ease, so a leftover one would hide the new setting.
        core->curve.reset();
    }
}

void TweenRef::DoSetEase(const AnimationCurve& curve) const {
    // Stores a copy, so later changes to the caller's curve do not reach the tween.
    if (const auto core = Live()) core->curve = std::make_shared<const AnimationCurve>(curve);
}

void TweenRef::DoSetLoops(int loops, LoopType type) const {
    const auto core = Live();
    if (!core) return;
    // SequenceCore::Insert applies this rule when adding; this covers loops set afterwards.
    if (core->nested && loops < 0) {
        Log::Warning("Sequence: a tween looping for ever plays one loop inside a sequence");
        loops = 1;
    }
    core->loops = loops;
    core->loopType = type;
}

void TweenRef::DoSetDelay(float seconds) const {
    if (const auto core = Live()) core->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void TweenRef::DoSetUpdate(UpdateTime time) const {
    if (const auto core = Live()) core->updateTime = time;
}

void TweenRef::DoSetRelative(bool relative) const {
    const auto core = Live();
    if (!core) return;
    if (core->started) {
        Log::Warning("Tween: SetRelative has no effect once the tween has started");
        return;
    }
    core->relative = relative;
}

void TweenRef::DoSetTarget(Object* target) const {
    const auto core = Live();
    if (!core) return;
    if (auto* system = TweenSystem::Get())
        system->SetTarget(core, target);
    else
        core->target = target;
}

void TweenRef::DoSetCallback(std::function<void()> detail::TweenCore::*slot, std::function<void()> f) const {
    // One setter serves every callback slot through the member pointer. It replaces the earlier
    // callback instead of adding to it.
    if (const auto core = Live()) (*core).*slot = std::move(f);
}

TweenHandle TweenHandle::From(bool relative) const {
    const auto core = Live();
    if (!core) return *this;
    // An earlier SetRelative counts as well as the argument. Sequences keep the base MakeFrom,
    // which returns false, so they end in the warning.
    if (!core->MakeFrom(relative || core->relative))
        Log::Warning("Tween: From applies only to a value tween that has not started");
    return *this;
}

}  // namespace engine
