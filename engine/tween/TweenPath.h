#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

// A path through waypoints, travelled at constant speed. It leaves from `start` (an object's position
// when its path tween starts).
//   Linear: straight segments start -> w0 -> w1 -> ...
//   CubicBezier: waypoints in groups of three (waypoint, control point near the previous point,
//   control point near this waypoint); each group is one cubic curve from the previous point to its
//   waypoint. Extra points that do not fill a group are dropped (logged).
// Curves are measured with `resolution` samples each; the path passes exactly through every waypoint.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution);

    // Point at a fraction of the length (clamped to 0..1).
    Vector3 PointAt(float fraction) const;
    float length() const { return samples_.empty() ? 0.0f : samples_.back().distance; }
    Vector3 start() const { return start_; }

private:
    struct Segment {
        Vector3 p0, c0, c1, p1;
        bool curve = false;
        Vector3 At(float t) const;
    };
    struct Sample {
        int segment = 0;
        float t = 0.0f;
        float distance = 0.0f;
    };

    Vector3 start_;
    std::vector<Segment> segments_;
    std::vector<Sample> samples_;
};

}  // namespace engine
