/*
 * Builds a cubic Bezier path from the children of parentPoint and moves the model along it in an
 * endless tween. The positions are read once in Start, so points moved later do not change path_.
 */
#include "shell/FishAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"

ISLE_TYPE(FishAnimation) {
    type.Base<engine::Behaviour>()
        .Field("timeToAnimation", &FishAnimation::timeToAnimation)
        .Field("resolution", &FishAnimation::resolution)
        .Field("parentPoint", &FishAnimation::parentPoint)
        .Field("model", &FishAnimation::model);
}

void FishAnimation::Start() {
    if (!parentPoint || !model) {
        engine::Log::Warning("FishAnimation " + gameObject()->name() + ": no path points or no fish; it does not swim");
        return;
    }
    const int count = parentPoint->childCount();
    // Each group (a, b, c) is one curve: its end point c, then its two control points.
    for (int a = 0; a < count - 1; a += 3) {
        // With 5 points the second group starts at 3 and would need index 5, so it is dropped and
        // the warning counts 2.
        if (a + 2 >= count) {
            engine::Log::Warning("FishAnimation " + gameObject()->name() + ": path points are not in threes; the last " +
                                 std::to_string(count - a) + " left out");
            break;
        }
        // Children 0, 1 and 2 enter the path in the order 2, 0, 1.
        path_.push_back(parentPoint->GetChild(a + 2)->position());
        path_.push_back(parentPoint->GetChild(a)->position());
        path_.push_back(parentPoint->GetChild(a + 1)->position());
    }
    if (path_.empty()) {
        engine::Log::Warning("FishAnimation " + gameObject()->name() + ": fewer than three path points; it does not swim");
        return;
    }
    engine::PathOptions options;
    options.type = engine::PathType::CubicBezier;
    options.resolution = resolution;
    options.lookAhead = 0.05f;
    // Linear easing avoids slowing down and speeding up at each restart; -1 repeats without end.
    engine::TweenExt::DOPath(model.get(), path_, timeToAnimation, options)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}
