#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace Utilities {

// Catmull-Rom interpolation of a polyline (Barry-Goldman form). alpha 0 is the uniform, 0.5 the
// centripetal and 1 the chordal parametrisation.
class Spline {
public:
    // The points with `addPointsCount` points added along each segment; unchanged for fewer than three
    // points or a count below 1. Each segment's start point appears twice in a row (the segment's own
    // first generated point is its start). Coincident neighbours are allowed.
    static std::vector<engine::Vector3> Interpolate(const std::vector<engine::Vector3>& points, int addPointsCount,
                                                    float alpha);
    // One segment from points[1] to points[2] of a window of four, into `resultPoints` (cleared first).
    // False for fewer than four points or a segment too short to step along; true without points when
    // the parameter runs backwards.
    static bool CatmulRom(const std::vector<engine::Vector3>& points, int amountOfPoints,
                          std::vector<engine::Vector3>& resultPoints, float alpha);
    // t + |p1 - p0| ^ alpha.
    static float GetT(float t, engine::Vector3 p0, engine::Vector3 p1, float alpha);

private:
    // Scratch lists reused by every call (main thread only).
    static inline std::vector<engine::Vector3> tempPoints;
    static inline std::vector<engine::Vector3> tempInterpolatedPoints;
    static inline std::vector<engine::Vector3> tempWindow;
};

}  // namespace Utilities
