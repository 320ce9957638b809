/*
 * Startup reads the starting point and settles the end; Apply then blends between them and adds
 * the hop height to y.
 */
#include "engine/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

JumpTweener::JumpTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                         float power, int jumps, float seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), power_(power), jumps_(std::max(1, jumps)) {
    duration = seconds;
}

void JumpTweener::Startup() {
    if (loopType == LoopType::Incremental) loopType = LoopType::Restart;
    start_ = getter_();
    if (relative) end_ += start_;
}

void JumpTweener::Apply(double amount) {
    const float u = static_cast<float>(amount);
    Vector3 p = Vector3::LerpUnclamped(start_, end_, u);
    // With 2 jumps, amount 0.25 gives hops 0.5, the top of the first hop, where 4 * 0.5 * 0.5 adds
    // the full power_. Clamping prevents extra hops when an ease overshoots.
    const double hops = std::clamp(amount, 0.0, 1.0) * jumps_;
    const double v = hops - std::floor(hops);
    p.y += static_cast<float>(power_ * 4.0 * v * (1.0 - v));
    setter_(p);
}

}  // namespace engine::detail

