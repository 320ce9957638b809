/*
 * Turns waypoints into straight or cubic segments, then walks them once to build a table of
 * running distance. PointAt searches that table to turn a fraction of the length into a segment
 * and its t, which gives even speed although a curve's t is not proportional to distance. All
 * measuring happens in the constructor, so a lookup costs one binary search and one segment
 * evaluation.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

Vector3 TweenPath::Segment::At(float t) const {
    if (!curve) return Vector3::LerpUnclamped(p0, p1, t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + c0 * (3.0f * u * u * t) + c1 * (3.0f * u * t * t) + p1 * (t * t * t);
}

TweenPath::TweenPath(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution)
    : start_(start) {
    Vector3 from = start;
    if (type == PathType::CubicBezier) {
        if (waypoints.size() % 3 != 0)
            Log::Warning("Tween path: cubic Bezier waypoints come in groups of three; the extra points are dropped");
        for (std::size_t i = 0; i + 2 < waypoints.size(); i += 3) {
            // The waypoint comes first in its group but is the curve's end, so element i becomes
            // p1 and the two after it become the control points.
            segments_.push_back({from, waypoints[i + 1], waypoints[i + 2], waypoints[i], true});
            from = waypoints[i];
        }
    } else {
        for (const Vector3& w : waypoints) {
            segments_.push_back({from, from, w, w, false});
            from = w;
        }
    }
    const int steps = std::max(1, resolution);
    // This zero sample gives every later one a predecessor, which PointAt needs when it reads the
    // entry before its match.
    samples_.push_back({0, 0.0f, 0.0f});
    float distance = 0.0f;
    for (std::size_t s = 0; s < segments_.size(); ++s) {
        const Segment& seg = segments_[s];
        // Distance along a line grows evenly with t, so one sample at its end is exact.
        const int n = seg.curve ? steps : 1;
        Vector3 prev = seg.p0;
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            const Vector3 p = seg.At(t);
            distance += Vector3::Distance(prev, p);
            prev = p;
            samples_.push_back({static_cast<int>(s), t, distance});
        }
    }
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (segments_.empty()) return start_;
    const float total = length();
    // A path without length cannot be divided by distance, so it only distinguishes its start from
    // its last point. The negated test also catches a NaN length.
    if (!(total > 0.0f)) return fraction <= 0.0f ? start_ : segments_.back().p1;
    const float d = Mathf::Clamp01(fraction) * total;
    // First sample at or past d; the previous one starts the span it lies in.
    auto it = std::lower_bound(samples_.begin() + 1, samples_.end(), d,
                               [](const Sample& s, float value) { return s.distance < value; });
    if (it == samples_.end()) return segments_.back().p1;
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    // With samples at distances 2 and 4 and t of 0.1 and 0.2, d = 3 gives k = 0.5 and t = 0.15. A
    // span of no length takes its end instead of dividing by zero.
    const float k = span > 0.0f ? (d - a.distance) / span : 1.0f;
    // A span starting at the end of the previous segment begins at t = 0 of this one.
    const float ta = a.segment == b.segment ? a.t : 0.0f;
    return segments_[static_cast<std::size_t>(b.segment)].At(ta + (b.t - ta) * k);
}

}  // namespace engine
