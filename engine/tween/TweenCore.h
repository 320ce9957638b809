#pragma once
#include <functional>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine::detail {

// Timing, loops, easing and callbacks shared by every tween and sequence. Owned by the tween system
// (or by the sequence it was added to); handles see it through weak pointers.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;
    UpdateTime updateTime = UpdateTime::Unscaled;
    bool relative = false;
    Ptr<Object> target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool killed = false;
    bool playing = true;
    bool nested = false;   // owned by a sequence
    bool started = false;  // start values taken
    bool completeFired = false;
    double time = 0.0;      // own clock of a root tween: seconds since it began, delay included
    double position = 0.0;  // last rendered position, delay excluded, loops included

    int EffectiveLoops() const;
    bool Infinite() const { return EffectiveLoops() < 0; }
    // Length of all loops (infinity when looping for ever).
    double FullDuration() const;
    // Delay plus all loops; a tween looping for ever counts one loop (inside sequences).
    double Span() const;
    // Elapsed time, delay excluded.
    double Elapsed() const { return position; }

    // Renders the tween at `t` seconds from its beginning (delay included), taking start values first
    // when it has not started. `fire` runs the update, step and completion callbacks.
    // True when the tween stands at its end.
    bool Advance(double t, bool fire);
    // Marks the tween dead and runs its kill callback once.
    void Kill();
    // Runs a callback under the world's error guard.
    void Call(const std::function<void()>& f);
    // The target was set and has been destroyed.
    bool TargetGone() const { return !target.IsEmpty() && !target; }

    // From: start at `value`-side instead of ending there. False when the tween does not support it.
    virtual bool MakeFrom(bool relativeFrom) {
        (void)relativeFrom;
        return false;
    }

protected:
    // Takes start values (first render).
    virtual void Startup() {}
    // Renders loop `loop` at `loopTime` seconds into it (already mirrored on yoyo's way back).
    virtual void RenderLoop(int loop, double loopTime, bool fire);
    // Writes the value at eased fraction `amount` (loop count added for incremental loops).
    virtual void Apply(double amount) { (void)amount; }
    virtual void OnKilled() {}

    // Eased fraction of one loop for u in [0, 1].
    float EasedFraction(float u) const;

private:
    int LoopAt(double p) const;
    double LoopTime(int loop, double local) const;
};

}  // namespace engine::detail
