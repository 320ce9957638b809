#pragma once
#include <span>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

namespace Utilities {

// Sampling, searching, copying, moving, scaling and joining of curves. Operations that change a curve
// build a new key array and assign it whole.
struct AnimationCurveUtils {
    // The first time after the first key at which the curve comes within `tolerance` of `value`, in
    // steps of `step`; 0 when it never does. Throws std::logic_error for a curve without keys and
    // std::invalid_argument for a step that is not above 0.
    static float EvaluateTime(const engine::AnimationCurve& initialCurve, float value, float tolerance, float step);
    // (time, value) from the first key's time in steps of `step`, closed by the last key's own sample.
    // Same errors as EvaluateTime.
    static std::vector<engine::Vector2> SampleCurve(const engine::AnimationCurve& curve, float step);
    // The unit direction of the curve around `time`, from samples `dt` either side.
    static engine::Vector2 EvaluateSlope(const engine::AnimationCurve& curve, float time, float dt);
    static engine::Vector2 ToVector2(const engine::Keyframe& key) { return {key.time, key.value}; }
    static engine::AnimationCurve ToAnimationCurve(std::vector<engine::Keyframe> keys) {
        return engine::AnimationCurve(std::move(keys));
    }
    // The keys only; wrap settings stay at their defaults.
    static engine::AnimationCurve Clone(const engine::AnimationCurve& curve) { return ToAnimationCurve(curve.keys()); }
    static void Shift(engine::AnimationCurve& curve, float shiftX, float shiftY);
    // Times by scaleX, values by scaleY; tangents and weights by scaleY / scaleX.
    static void Scale(engine::AnimationCurve& curve, float scaleX, float scaleY);
    static void Scale(engine::AnimationCurve& curve, engine::Vector2 scale) { Scale(curve, scale.x, scale.y); }
    static engine::AnimationCurve Scaled(const engine::AnimationCurve& curve, float scaleX, float scaleY);
    static engine::AnimationCurve Scaled(const engine::AnimationCurve& curve, engine::Vector2 scale) {
        return Scaled(curve, scale.x, scale.y);
    }
    // Weights of one third on both sides, both sides weighted.
    static void SetDefaultWeigths(engine::AnimationCurve& curve);
    // Each curve continues in time and value from the last key of the ones before it.
    static engine::AnimationCurve JoinCurves(std::span<const engine::AnimationCurve> curves);
};

}  // namespace Utilities
