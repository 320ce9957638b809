/*
 * Keeps a list of placed items and plays it as if it were one tween. Adding items updates the
 * duration that the base class uses for its timing; the first Advance calls Startup, which sorts
 * the list, and from then on RenderLoop eases the loop's time and hands each child its own local
 * time. Forward play walks the items in order, backward play in reverse, and lastTime_ tells the
 * two apart.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::detail {

// Refusing changes after the start also keeps items_ fixed while RenderLoop walks it and runs
// callbacks that may hold this sequence's handle.
bool SequenceCore::Editable() const {
    if (killed) return false;
    if (started) {
        Log::Warning("Sequence: items cannot be added once it has started");
        return false;
    }
    return true;
}

// Searches nested sequences too, so that CanAdopt can refuse a cycle: if A holds B, then B may not
// take in A.
bool SequenceCore::Holds(const TweenCore& tween) const {
    for (const auto& item : items_) {
        if (!item.tween) continue;
        if (item.tween.get() == &tween) return true;
        if (const auto* inner = dynamic_cast<const SequenceCore*>(item.tween.get()); inner && inner->Holds(tween))
            return true;
    }
    return false;
}

bool SequenceCore::CanAdopt(const TweenCore& tween) const {
    if (&tween == this || tween.killed || tween.nested || tween.started) return false;
    if (const auto* seq = dynamic_cast<const SequenceCore*>(&tween); seq && seq->Holds(*this)) return false;
    return true;
}

// Intervals have no item, so cursor_ stands for them: a tween ending at 3 with cursor_ at 5 gives
// 5.
double SequenceCore::Length() const {
    double end = cursor_;
    for (const auto& item : items_) end = std::max(end, item.at + (item.tween ? item.tween->Span() : 0.0));
    return end;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Editable()) return false;
    if (!tween || !CanAdopt(*tween)) {
        Log::Warning("Sequence: a tween that is dead, started or already in a sequence cannot be added");
        return false;
    }
    if (tween->Infinite()) {
        Log::Warning("Sequence: a tween looping for ever plays one loop inside a sequence");
        // This changes the tween itself, so its own handle reads one loop from now on.
        tween->loops = 1;
    }
    at = std::max(0.0, at);
    tween->nested = true;
    items_.push_back({at, tween, {}, false});
    lastPlace_ = at;
    UpdateDuration();
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!Editable()) return false;
    if (!tween || !CanAdopt(*tween)) {
        Log::Warning("Sequence: a tween that is dead, started or already in a sequence cannot be added");
        return false;
    }
    // Shift before inserting, or the new item would move as well. With items at 0 and 2 and a
    // tween spanning 1.5, they go to 1.5 and 3.5.
    Shift(tween->Span());
    tween->nested = true;
    items_.insert(items_.begin(), Item{0.0, tween, {}, false});
    lastPlace_ = 0.0;
    UpdateDuration();
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!Editable() || !callback) return false;
    at = std::max(0.0, at);
    items_.push_back({at, nullptr, std::move(callback), false});
    lastPlace_ = at;
    UpdateDuration();
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!Editable()) return false;
    // The interval counts as the last item for Join: with length 3 and an interval of 2, a joined
    // tween starts at 3 and an appended one at 5.
    lastPlace_ = Length();
    cursor_ = lastPlace_ + std::max(0.0, seconds);
    UpdateDuration();
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!Editable()) return false;
    Shift(std::max(0.0, seconds));
    UpdateDuration();
    return true;
}

void SequenceCore::Shift(double seconds) {
    for (auto& item : items_) item.at += seconds;
    cursor_ += seconds;
    lastPlace_ += seconds;
}

// The sort is stable, so items at the same place keep their list order. Advance reads the duration
// after Startup, so the fresh value counts from the first render.
void SequenceCore::Startup() {
    // Children may have changed their loops or delays since they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    UpdateDuration();
}

void SequenceCore::RenderLoop(int loop, double loopTime, bool fire) {
    if (loop != lastLoop_) {
        const bool forward = loopType != LoopType::Yoyo || loop % 2 == 0;
        if (lastLoop_ >= 0 && loopType != LoopType::Yoyo) {
            // Restart: everything back to its start, latest first.
            for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
                // Going backwards leaves the earliest tween's start value in place when several
                // drive the same property. A zero-length child is at its end even at time 0, so
                // Advance would leave completeFired set; it is cleared by hand.
                if (!it->tween || !it->tween->started) continue;
                it->tween->Advance(0.0, false);
                it->tween->completeFired = false;
            }
            lastTime_ = 0.0;
        }
        if (forward)
            for (auto& item : items_) item.fired = false;
        lastLoop_ = loop;
    }
    const double d = std::max(0.0f, duration);
    // The ease bends the whole time line, so s can run backwards within a loop or overshoot its
    // ends.
    const double s = d > 0.0 ? d * EasedFraction(static_cast<float>(loopTime / d)) : 0.0;
    if (s >= lastTime_) {
        for (auto& item : items_) {
            if (killed) return;
            const double local = s - item.at;
            if (!item.tween) {
                if (!item.fired && local >= 0.0) {
                    item.fired = true;
                    if (fire) Call(item.callback);
                }
                continue;
            }
            TweenCore& t = *item.tween;
            if (t.killed || (local < 0.0 && !t.started)) continue;
            // A finished child is left alone, so it neither overwrites what a later tween writes
            // nor fires its updates again.
            if (t.completeFired && local >= t.Span()) continue;
            t.Advance(local, fire);
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (killed) return;
            if (!it->tween) {
                if (it->at > s) it->fired = false;  // passed again on the next way forward
                continue;
            }
            if (!it->tween->started || it->tween->killed) continue;
            TweenCore& t = *it->tween;
            const double local = s - it->at;
            // This child already rests at its start. Placed at 2 with s at 1.5, its local time is
            // -0.5 and there is nothing to undo.
            if (t.position <= 0.0 && local <= t.delay) continue;
            t.Advance(std::max(0.0, local), false);
        }
    }
    lastTime_ = s;
}

// Kill calls this before the sequence's own onKill, so the children's kill callbacks run first.
void SequenceCore::OnKilled() {
    for (auto& item : items_)
        if (item.tween) item.tween->Kill();
}

}  // namespace engine::detail
