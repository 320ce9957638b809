#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Runs the world's tweens once a frame, after routines and delayed calls. A tween added before the
// pass gets that frame's time; one added during the pass (from a tween callback) starts next frame.
// Kills tweens whose target is destroyed, before the target goes away.
class TweenSystem final : public WorldSystem {
public:
    // The current world's system, added on first use; null without a world.
    static TweenSystem* Get();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Links a tween to a target: found by KillTarget, killed with the target.
    void SetTarget(const std::shared_ptr<detail::TweenCore>& tween, Object* target);
    // Kills every live tween whose target is `target` (completing it first when asked); returns the count.
    int KillTarget(const Object* target, bool complete);
    // Live tweens at the top level (sequences count once).
    int ActiveCount() const;

    void AfterDelayedCalls() override;
    void OnObjectDestroyed(Object& object) override;

    // Runs one update of the tweens (the frame's pass; public for benchmarks).
    void Update(float unscaledDeltaTime, float scaledDeltaTime);

private:
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::unordered_map<const Object*, std::vector<std::weak_ptr<detail::TweenCore>>> byTarget_;
    bool needsSweep_ = false;
};

// Completes a root tween now (no effect on one looping for ever); kills it afterwards.
void CompleteTween(detail::TweenCore& tween, bool withCallbacks);

}  // namespace engine
