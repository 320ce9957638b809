#pragma once

namespace engine {

// The standard easing set. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Count
};

// Eased value of t in [0, 1]. Back uses the overshoot 1.70158; Elastic a period of a third of the span.
float EaseValue(Ease ease, float t);

}  // namespace engine
