/*
 * Walks curves in fixed time steps to search or sample them, and edits them by rewriting a copy of
 * their keys. The walking functions share one check of their input, and the editing ones share
 * ChangeKeys. Joining gathers the keys of several curves into one list under a running offset.
 */
#include "toolkit/AnimationCurveUtils.h"

#include <cmath>
#include <stdexcept>

namespace Utilities {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;

namespace {

void RequireWalkable(const AnimationCurve& curve, float step, const char* what) {
    if (curve.length() == 0) throw std::logic_error(std::string(what) + ": the curve has no keys");
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0)) throw std::invalid_argument(std::string(what) + ": step must be above 0");
}

// Every key passed through `change`, assigned back as a whole.
template <class Change>
void ChangeKeys(AnimationCurve& curve, Change change) {
    std::vector<Keyframe> keys = curve.keys();
    for (Keyframe& k : keys) change(k);
    curve.SetKeys(std::move(keys));
}

}  // namespace

float AnimationCurveUtils::EvaluateTime(const AnimationCurve& initialCurve, float value, float tolerance, float step) {
    RequireWalkable(initialCurve, step, "EvaluateTime");
    float t = initialCurve[0].time;
    const float end = initialCurve[initialCurve.length() - 1].time;
    while (std::abs(t - end) > tolerance) {
        // Capped at the last key: from 0 to 1 in steps of 0.4 the search visits 0.4, 0.8 and 1. It
        // stops earlier once t is within the tolerance of the end.
        const float next = std::min(end, t + step);
        if (next == t) break;  // a step too small to move on from t
        t = next;
        if (std::abs(initialCurve.Evaluate(t) - value) < tolerance) return t;
    }
    // A result of 0 can also be a real match on a curve that starts before time 0, so it does not
    // prove a miss.
    return 0;
}

std::vector<Vector2> AnimationCurveUtils::SampleCurve(const AnimationCurve& curve, float step) {
    RequireWalkable(curve, step, "SampleCurve");
    const float end = curve[curve.length() - 1].time;
    std::vector<Vector2> samples;
    for (float t = curve[0].time; t <= end; t += step) {
        samples.emplace_back(t, curve.Evaluate(t));
        if (t + step == t) break;  // a step too small to move on from t
    }
    // Steps seldom land on the end: 0 to 1 by 0.4 gives 0, 0.4, 0.8, and this adds 1. A step that
    // does land there gives the end point twice.
    samples.emplace_back(end, curve.Evaluate(end));
    return samples;
}

Vector2 AnimationCurveUtils::EvaluateSlope(const AnimationCurve& curve, float time, float dt) {
    // A central difference: with dt 0.5 and values 1 apart the vector is (1, 1), normalized to
    // about (0.71, 0.71).
    return Vector2(2 * dt, curve.Evaluate(time + dt) - curve.Evaluate(time - dt)).normalized();
}

void AnimationCurveUtils::Shift(AnimationCurve& curve, float shiftX, float shiftY) {
    // Tangents are slopes, which a move leaves unchanged.
    ChangeKeys(curve, [&](Keyframe& k) {
        k.time += shiftX;
        k.value += shiftY;
    });
}

void AnimationCurveUtils::Scale(AnimationCurve& curve, float scaleX, float scaleY) {
    // A slope is value over time, so doubling time and multiplying values by 6 makes it 3 times as
    // steep. scaleX must not be 0.
    const float k = scaleY / scaleX;
    ChangeKeys(curve, [&](Keyframe& key) {
        key.time *= scaleX;
        key.value *= scaleY;
        key.inTangent *= k;
        key.outTangent *= k;
        key.inWeight *= k;
        key.outWeight *= k;
    });
}

AnimationCurve AnimationCurveUtils::Scaled(const AnimationCurve& curve, float scaleX, float scaleY) {
    AnimationCurve copy = Clone(curve);
    Scale(copy, scaleX, scaleY);
    return copy;
}

void AnimationCurveUtils::SetDefaultWeigths(AnimationCurve& curve) {
    ChangeKeys(curve, [](Keyframe& k) {
        k.inWeight = k.outWeight = 0.33333334f;
        k.weightedMode = engine::WeightedMode::Both;
    });
}

AnimationCurve AnimationCurveUtils::JoinCurves(std::span<const AnimationCurve> curves) {
    std::vector<Keyframe> keys;
    Vector2 offset;
    for (const AnimationCurve& curve : curves) {
        for (Keyframe k : curve.keys()) {
            k.time += offset.x;
            k.value += offset.y;
            keys.push_back(k);
        }
        // Taken from the key already moved, so offsets add up: two curves from (0, 0) to (1, 2)
        // end at (2, 4). A curve meets the one before only if its own first key is at (0, 0).
        if (!keys.empty()) offset = ToVector2(keys.back());
    }
    return ToAnimationCurve(std::move(keys));
}

}  // namespace Utilities
