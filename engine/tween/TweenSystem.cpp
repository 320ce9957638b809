/*
 * Advances the world's tweens and keeps two views of them: an owning list that Update walks, and
 * an index of weak pointers by target that KillTarget uses. Killed and nested tweens stay in the
 * owning list until Sweep removes them, so callbacks can kill or add tweens while Update is still
 * looping. Whoever finds or makes a dead entry sets needsSweep_, and the next Update sweeps at its
 * end.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

TweenSystem* TweenSystem::Get() {
    World* w = World::Current();
    if (!w) return nullptr;
    if (auto* s = w->GetSystem<TweenSystem>()) return s;
    return w->AddSystem<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::SetTarget(const std::shared_ptr<detail::TweenCore>& tween, Object* target) {
    if (!tween) return;
    tween->target = target;
    if (!target) return;
    auto& list = byTarget_[target];
    // Dead entries are pruned at each link, so an object tweened over and over does not gather a
    // growing list.
    std::erase_if(list, [](const std::weak_ptr<detail::TweenCore>& w) {
        const auto t = w.lock();
        return !t || t->killed;
    });
    list.push_back(tween);
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return 0;
    // Callbacks may start new tweens of the same target: work on a copy.
    const auto list = found->second;
    // Erased before any Kill runs, so tweens that a callback links to this target go into a fresh
    // list and are not lost with the old one.
    byTarget_.erase(found);
    int count = 0;
    for (const auto& w : list) {
        const auto t = w.lock();
        // Linking a tween to another target leaves its old entry behind, so the tween's current
        // target has to match too.
        if (!t || t->killed || t->target.get() != target) continue;
        ++count;
        if (complete && !t->nested) CompleteTween(*t, true);
        t->Kill();
    }
    if (count) needsSweep_ = true;
    return count;
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return !t->killed && !t->nested; }));
}

void TweenSystem::AfterDelayedCalls() { Update(Time::unscaledDeltaTime(), Time::deltaTime()); }

void TweenSystem::Update(float unscaledDeltaTime, float scaledDeltaTime) {
    // The count is fixed up front, so tweens added by callbacks wait for the next pass. Indexing
    // is needed because such an addition may reallocate the vector; the tween itself stays put, as
    // the list holds it by pointer.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (t->killed || t->nested) {
            needsSweep_ = true;
            continue;
        }
        // Checked before advancing, even for a paused tween, so no value is applied once the
        // target has gone.
        if (t->TargetGone()) {
            t->Kill();
            needsSweep_ = true;
            continue;
        }
        if (!t->playing) continue;
        t->time += t->updateTime == UpdateTime::Unscaled ? unscaledDeltaTime : scaledDeltaTime;
        // A callback inside Advance may already have killed the tween, hence the second test.
        if (t->Advance(t->time, true) && !t->killed) t->Kill();
        if (t->killed) needsSweep_ = true;
    }
    if (needsSweep_) Sweep();
}

void TweenSystem::Sweep() {
    needsSweep_ = false;
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    std::erase_if(tweens_, [&](const std::shared_ptr<detail::TweenCore>& t) {
        if (!t->killed && !t->nested) return false;
        // Keeps the tween alive until the index is cleaned. The raw address serves only as a map
        // key below and is not dereferenced, since the target may be gone.
        if (t->killed && t->target.RawUnchecked()) dead.push_back(t);
        return true;
    });
    for (const auto& t : dead) {
        const auto found = byTarget_.find(t->target.RawUnchecked());
        if (found == byTarget_.end()) continue;
        std::erase_if(found->second, [](const std::weak_ptr<detail::TweenCore>& w) {
            const auto s = w.lock();
            return !s || s->killed;
        });
        if (found->second.empty()) byTarget_.erase(found);
    }
    // `dead` releases the last owners here, outside any tween callback.
}

void TweenSystem::OnObjectDestroyed(Object& object) {
    if (byTarget_.empty()) return;
    // Killing without completing avoids applying end values to an object that is being destroyed.
    KillTarget(&object, false);
}

void CompleteTween(detail::TweenCore& t, bool withCallbacks) {
    if (t.killed || t.nested || t.Infinite()) return;
    // The clock includes the delay: a delay of 0.5 and a full duration of 4 set it to 4.5. A
    // negative delay counts as 0.
    t.time = std::max(0.0f, t.delay) + t.FullDuration();
    t.Advance(t.time, withCallbacks);
    if (!t.killed && withCallbacks == false) t.completeFired = true;
    t.Kill();
}

}  // namespace engine
