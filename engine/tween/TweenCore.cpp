/*
 * Turns elapsed time into a rendered value and the callbacks due. Advance takes start values once
 * the delay is over, renders the end of each loop passed and then the loop it stands in, and fires
 * completion once. RenderLoop sends the loop's time through the ease to Apply, which subclasses
 * override. A callback may kill the tween, so killed is tested again before further work.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::detail {

int TweenCore::EffectiveLoops() const {
    if (loops == 0 || loops == 1) return 1;
    // A zero-length tween looping for ever would never end a frame: it plays once.
    if (loops < 0) return duration > 0.0f ? -1 : 1;
    return loops;
}

double TweenCore::FullDuration() const {
    const int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    return duration > 0.0f ? static_cast<double>(duration) * n : 0.0;
}

double TweenCore::Span() const {
    const double full = Infinite() ? std::max(0.0f, duration) : FullDuration();
    return std::max(0.0f, delay) + full;
}

// The exact end belongs to the last loop: with duration 2 and 3 loops, p = 3 gives loop 1 and p =
// 6 gives loop 2, not 3. The cap matters because converting a double too large for int is
// undefined.
int TweenCore::LoopAt(double p) const {
    const int n = EffectiveLoops();
    if (duration <= 0.0f) return n - 1;
    if (n > 0 && p >= FullDuration()) return n - 1;
    const double k = std::floor(p / duration);
    return k > static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                    : static_cast<int>(k);
}

// Odd yoyo loops run backwards: with duration 2, 0.5 seconds into loop 1 gives 1.5.
double TweenCore::LoopTime(int loop, double local) const {
    const double d = std::max(0.0f, duration);
    local = std::clamp(local, 0.0, d);
    return (loopType == LoopType::Yoyo && (loop % 2) == 1) ? d - local : local;
}

float TweenCore::EasedFraction(float u) const {
    if (curve) {
        // The curve is stretched over the loop up to its last key: with that key at 4, u = 0.5
        // reads it at 2.
        const int n = curve->length();
        const float span = n > 0 ? (*curve)[n - 1].time : 0.0f;
        return curve->Evaluate(span > 0.0f ? u * span : u);
    }
    return EaseValue(ease, u);
}

void TweenCore::RenderLoop(int loop, double loopTime, bool /*fire*/) {
    const float u = duration > 0.0f ? static_cast<float>(loopTime / duration) : 1.0f;
    // Incremental loops carry on from the last one: loop 2 at eased 0.25 applies 2.25.
    const double offset = loopType == LoopType::Incremental ? loop : 0;
    Apply(offset + EasedFraction(u));
}

bool TweenCore::Advance(double t, bool fire) {
    if (killed) return false;
    if (TargetGone()) {
        Kill();
        return false;
    }
    if (!started) {
        if (t < delay) return false;
        started = true;
        Startup();
        if (killed) return false;
        if (onStart) Call(onStart);
        if (killed) return false;
    }
    const double full = FullDuration();
    const double p = std::clamp(t - std::max(0.0f, delay), 0.0, full);
    const int to = LoopAt(p);
    if (p > position && duration > 0.0f) {
        // Close every loop passed on the way (a bounded number: a tiny loop may be passed millions of
        // times in one frame).
        constexpr int kMaxLoopsClosed = 1000;
        // With duration 1, going from 0.5 to 3.2 closes loops 0, 1 and 2; the render below then
        // shows loop 3 at 0.2.
        for (int k = std::max(LoopAt(position), to - kMaxLoopsClosed); k < to; ++k) {
            RenderLoop(k, LoopTime(k, duration), fire);
            if (fire && onStepComplete) Call(onStepComplete);
            if (killed) return false;
        }
    }
    RenderLoop(to, LoopTime(to, p - static_cast<double>(to) * std::max(0.0f, duration)), fire);
    position = p;
    if (killed) return false;
    if (fire && onUpdate) Call(onUpdate);
    if (killed) return false;
    // A callback may have moved or changed the tween: judge the end afresh.
    const bool atEnd = position >= FullDuration();
    if (!atEnd) {
        // Moving back from the end lets completion fire again later.
        completeFired = false;
        return false;
    }
    // The loop above stops short of the last loop, so its step callback fires here.
    if (!completeFired) {
        completeFired = true;
        if (fire && onStepComplete) Call(onStepComplete);
        if (killed) return true;
        if (fire && onComplete) Call(onComplete);
    }
    return true;
}

void TweenCore::Kill() {
    if (killed) return;
    // Set first, so a Kill made from OnKilled or onKill returns at once.
    killed = true;
    playing = false;
    OnKilled();
    if (onKill) Call(onKill);
}

// Without a world to guard the call, exceptions are caught here so that they do not break off
// Advance or Kill halfway.
void TweenCore::Call(const std::function<void()>& f) {
    if (World* w = World::Current()) {
        w->Guard("tween callback", target.get(), f);
        return;
    }
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween callback: ") + e.what());
    } catch (...) {
        Log::Error("Exception in tween callback: unknown exception");
    }
}

}  // namespace engine::detail
