#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

// A non-owning view of a tween or sequence. Safe to keep and use after the tween has ended or been
// killed: every call then does nothing and queries answer "inactive". Play controls (Complete, Kill,
// Pause, Play, Restart, Goto) act on top-level tweens; a tween inside a sequence follows the sequence.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Not ended and not killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds played, delay excluded, loops included (0 when inactive).
    float Elapsed() const;
    // Length of one loop, or of all loops (-1 when looping for ever).
    float Duration(bool includeLoops = true) const;
    int Loops() const;

    // Jumps to the end (no effect on a tween looping for ever) and kills it. withCallbacks runs the
    // update, step and completion callbacks (and a sequence's callbacks jumped over).
    void Complete(bool withCallbacks = true) const;
    // Stops the tween where it stands (or completes it first); its kill callback runs.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    // Back to the start (start values re-applied), delay included, and playing.
    void Restart() const;
    // Seeks to `seconds` (delay excluded, loops included) without update callbacks; a seek to the end
    // completes the tween.
    void Goto(float seconds, bool andPlay = false) const;

    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }

protected:
    // The live core, or null.
    std::shared_ptr<detail::TweenCore> Live() const;
    std::shared_ptr<detail::TweenCore> Root(const char* what) const;
    void DoSetEase(Ease ease) const;
    void DoSetEase(const AnimationCurve& curve) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(float seconds) const;
    void DoSetUpdate(UpdateTime time) const;
    void DoSetRelative(bool relative) const;
    void DoSetTarget(Object* target) const;
    void DoSetCallback(std::function<void()> detail::TweenCore::*slot, std::function<void()> f) const;

    std::weak_ptr<detail::TweenCore> core_;
};

// Settings shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenRef {
public:
    using TweenRef::TweenRef;

    // Defaults: OutQuad for tweens, Linear for sequences.
    Self SetEase(Ease ease) const { return DoSetEase(ease), self(); }
    // Eases along a curve over its own time span (0 to its last key's time).
    Self SetEase(const AnimationCurve& curve) const { return DoSetEase(curve), self(); }
    // loops: 1 plays once, -1 for ever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const { return DoSetLoops(loops, type), self(); }
    // Seconds before the first loop; start values are taken when it ends.
    Self SetDelay(float seconds) const { return DoSetDelay(seconds), self(); }
    // Default: unscaled time.
    Self SetUpdate(UpdateTime time) const { return DoSetUpdate(time), self(); }
    // The end value is taken as a change from the start value.
    Self SetRelative(bool relative = true) const { return DoSetRelative(relative), self(); }
    // The tween belongs to `target`: Tween::Kill(target) finds it, and it is killed (never touching the
    // target again) when the target is destroyed.
    Self SetTarget(Object* target) const { return DoSetTarget(target), self(); }
    // Same as SetTarget.
    Self SetLink(Object* target) const { return DoSetTarget(target), self(); }

    // Callbacks, in the order they run within a frame: start (once, after the delay), update,
    // step complete (each loop), complete, kill (once, however the tween ends).
    Self OnStart(std::function<void()> f) const { return DoSetCallback(&detail::TweenCore::onStart, std::move(f)), self(); }
    Self OnUpdate(std::function<void()> f) const { return DoSetCallback(&detail::TweenCore::onUpdate, std::move(f)), self(); }
    Self OnStepComplete(std::function<void()> f) const {
        return DoSetCallback(&detail::TweenCore::onStepComplete, std::move(f)), self();
    }
    Self OnComplete(std::function<void()> f) const {
        return DoSetCallback(&detail::TweenCore::onComplete, std::move(f)), self();
    }
    Self OnKill(std::function<void()> f) const { return DoSetCallback(&detail::TweenCore::onKill, std::move(f)), self(); }

private:
    Self self() const { return Self(core_); }
};

class TweenHandle : public TweenSettings<TweenHandle> {
public:
    using TweenSettings::TweenSettings;

    // Plays from the given end value to the current one (which is applied now); relative: from
    // current + end value. Only before the tween starts, and only for value tweens.
    TweenHandle From(bool relative = false) const;

    // New end value of a value tween of type T (and a new duration when >= 0). Rewinds without
    // pausing; snapStartValue takes the current value as the new start.
    template <class T>
    TweenHandle ChangeEndValue(const T& end, bool snapStartValue = true, float newDuration = -1.0f) const {
        const auto core = Live();
        if (!core) return *this;
        auto* tweener = dynamic_cast<detail::ValueTweener<T>*>(core.get());
        if (!tweener) {
            Log::Warning("Tween: ChangeEndValue with a value type the tween does not have");
            return *this;
        }
        tweener->ChangeEndValue(end, snapStartValue, newDuration);
        return *this;
    }
};

}  // namespace engine
