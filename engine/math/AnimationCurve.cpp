/*
 * Builds, edits and samples a curve through keyframes. Editing keeps keys_ sorted by time, which
 * the binary searches in AddKey, MoveKey and Evaluate depend on. Evaluate maps the time into the
 * key range with WrapTime, finds the two keys around it and lets EvaluateSegment blend them: as a
 * step, a Hermite cubic, or a Bezier with a numerically solved parameter when a tangent facing the
 * segment is weighted.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool InWeighted(const Keyframe& k) {
    return k.weightedMode == WeightedMode::In || k.weightedMode == WeightedMode::Both;
}
bool OutWeighted(const Keyframe& k) {
    return k.weightedMode == WeightedMode::Out || k.weightedMode == WeightedMode::Both;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

float BezierSlope(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return 3.0f * (v * v * (p1 - p0) + 2.0f * v * u * (p2 - p1) + u * u * (p3 - p2));
}

// Parameter u in [0, 1] where the monotone Bezier x(u) (x0 = 0, x3 = 1) reaches x.
float SolveBezierParameter(float x1, float x2, float x) {
    // The bracket keeps x(lo) <= x <= x(hi), which needs x1 and x2 in 0..1 so that x(u) does not
    // fall. Starting at u = x is already exact for handles at 1/3 and 2/3, where x(u) = u.
    float lo = 0.0f, hi = 1.0f, u = x;
    for (int i = 0; i < 32; ++i) {
        const float err = Bezier(0.0f, x1, x2, 1.0f, u) - x;
        if (std::abs(err) < 1e-7f) break;
        if (err > 0.0f)
            hi = u;
        else
            lo = u;
        const float slope = BezierSlope(0.0f, x1, x2, 1.0f, u);
        // A nearly flat slope would send the step far away or divide by zero; -1 lies below lo and
        // so forces the bisection.
        const float next = slope > 1e-6f ? u - err / slope : -1.0f;
        // Newton when it stays inside the bracket, bisection otherwise.
        u = (next > lo && next < hi) ? next : 0.5f * (lo + hi);
    }
    return u;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the curve becomes one key and valueEnd is dropped.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // From (0, 0) to (2, 10) the slope is 5; with it on the two tangents that face each other, the
    // cubic reduces to the straight line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope),
                          Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        Log::Warning("AnimationCurve::AddKey: a key already exists at time " + std::to_string(key.time));
        return -1;
    }
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

bool AnimationCurve::ValidIndex(int index, const char* what) const {
    if (index >= 0 && index < length()) return true;
    Log::Warning(std::string("AnimationCurve::") + what + ": no key at index " + std::to_string(index) +
                 " (" + std::to_string(length()) + " keys)");
    return false;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!ValidIndex(index, "MoveKey")) return -1;
    keys_.erase(keys_.begin() + index);
    // The old key is already gone, so the index is the place in the final list: moving index 0 of
    // times 0, 1, 2 to 1.5 returns 1. Unlike in AddKey an equal time is not refused, and the moved
    // key goes after it.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const auto newIndex = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(newIndex);
}

void AnimationCurve::RemoveKey(int index) {
    if (ValidIndex(index, "RemoveKey")) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (!ValidIndex(index, "SmoothTangents")) return;
    Keyframe& key = keys_[static_cast<std::size_t>(index)];
    if (keys_.size() < 2) {
        key.inTangent = key.outTangent = 0.0f;
        return;
    }
    auto slope = [](const Keyframe& a, const Keyframe& b) {
        const float dt = b.time - a.time;
        return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
    };
    const std::size_t i = static_cast<std::size_t>(index);
    const bool hasPrev = i > 0, hasNext = i + 1 < keys_.size();
    // An end key has one neighbour and uses that slope for both sides; the size check above
    // guarantees that the neighbour exists.
    const float in = hasPrev ? slope(keys_[i - 1], key) : slope(key, keys_[i + 1]);
    const float out = hasNext ? slope(key, keys_[i + 1]) : in;
    // Weight -1 takes the slope before the key, 1 the slope after, 0 their average: slopes 1 and 3
    // with weight 0.5 give a factor of 0.75 and a tangent of 2.5.
    const float tangent = Mathf::Lerp(in, out, 0.5f + 0.5f * Mathf::Clamp(weight, -1.0f, 1.0f));
    key.inTangent = key.outTangent = tangent;
}

float AnimationCurve::WrapTime(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    // A time inside the range, ends included, takes Clamp and stays as it is, so a looping curve
    // still gives the last key's value exactly at its end.
    const WrapMode mode = time < start ? preWrapMode : (time > end ? postWrapMode : WrapMode::Clamp);
    switch (mode) {
        case WrapMode::Loop:
            // For keys from 1 to 3, time 3.5 becomes 1 + Repeat(2.5, 2) = 1.5.
            return span > 0.0f ? start + Mathf::Repeat(time - start, span) : start;
        case WrapMode::PingPong:
            return span > 0.0f ? start + Mathf::PingPong(time - start, span) : start;
        case WrapMode::Clamp:
        case WrapMode::ClampForever:
            break;
    }
    return Mathf::Clamp(time, start, end);
}

float AnimationCurve::EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    // An infinite tangent makes a step: k0's value holds until k1's time. It must be caught before
    // the products below, which would give infinity or NaN.
    if (!(dt > 0.0f) || std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return time >= k1.time ? k1.value : k0.value;
    }
    const float s = (time - k0.time) / dt;
    // Tangents are value per unit of time, while the formulas run over s from 0 to 1, so they are
    // scaled by the segment's length.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    if (!OutWeighted(k0) && !InWeighted(k1)) {
        const float s2 = s * s, s3 = s2 * s;
        return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 +
               (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * m1;
    }
    // Bezier handles in normalised time: they reach w of the segment along their tangent.
    const float w0 = OutWeighted(k0) ? Mathf::Clamp01(k0.outWeight) : 1.0f / 3.0f;
    // An unweighted side uses 1/3, the length at which, on both sides, the Bezier equals the
    // Hermite form above.
    const float w1 = InWeighted(k1) ? Mathf::Clamp01(k1.inWeight) : 1.0f / 3.0f;
    const float u = SolveBezierParameter(w0, 1.0f - w1, s);
    return Bezier(k0.value, k0.value + w0 * m0, k1.value - w1 * m1, k1.value, u);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN would defeat the comparisons of the search, so it gives the first key's value.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float t = WrapTime(time);
    // Finds the first key strictly after t, so at a key's own time the segment starting there is
    // used, and of several keys at that time the last one counts.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return EvaluateSegment(*(next - 1), *next, t);
}

}  // namespace engine
