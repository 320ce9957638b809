#pragma once
#include <initializer_list>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

enum class WeightedMode { None, In, Out, Both };

// How a curve is evaluated outside its first and last key. Clamp and ClampForever both hold the end value.
enum class WrapMode { Clamp, ClampForever, Loop, PingPong };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per time unit). An infinite slope makes the segment a step.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // Fraction of the segment the tangent handle reaches, used when weighted; 1/3 matches the unweighted
    // curve.
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float in, float out)
        : time(time_), value(value_), inTangent(in), outTangent(out) {}
    constexpr Keyframe(float time_, float value_, float in, float out, float inW, float outW)
        : time(time_),
          value(value_),
          inTangent(in),
          outTangent(out),
          inWeight(inW),
          outWeight(outW),
          weightedMode(WeightedMode::Both) {}
};

// Keys sorted by time. Between keys the curve is a cubic Hermite, or a cubic Bezier in (time, value)
// when a side is weighted. Empty evaluates to 0; a single key to its value.
class AnimationCurve {
public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorts by time (stable for equal times).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Index of the new key, or -1 (logged) when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index; returns its new index, or -1 (logged) for a bad index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets both tangents of the key to a blend of the slopes to its neighbours:
    // weight 0 averages them, -1 follows the incoming slope, 1 the outgoing one.
    void SmoothTangents(int index, float weight);

private:
    bool ValidIndex(int index, const char* what) const;
    float WrapTime(float time) const;
    static float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
