#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Moves a position to its end in `jumps` hops, each a parabola rising `power` above the straight line.
// The tween's ease shapes the travel; the hops follow it. Incremental loops play as Restart.
class JumpTweener final : public TweenCore {
public:
    JumpTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                int jumps, float seconds);

protected:
    void Startup() override;
    void Apply(double amount) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 start_, end_;
    float power_;
    int jumps_;
};

}  // namespace engine::detail
