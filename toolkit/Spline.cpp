#include "toolkit/Spline.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Utilities {
namespace {

// Knot gaps this small are coincident points: the blend between them is the point itself.
constexpr float kCoincident = 1e-6f;

engine::Vector3 Blend(engine::Vector3 a, engine::Vector3 b, float ta, float tb, float t) {
    const float span = tb - ta;
    if (std::fabs(span) < kCoincident) return b;
    return (a * (tb - t) + b * (t - ta)) / span;
}

}  // namespace

float Spline::GetT(float t, engine::Vector3 p0, engine::Vector3 p1, float alpha) {
    return t + std::pow((p1 - p0).magnitude(), alpha);
}

bool Spline::CatmulRom(const std::vector<engine::Vector3>& points, int amountOfPoints,
                       std::vector<engine::Vector3>& resultPoints, float alpha) {
    resultPoints.clear();
    if (points.size() < 4 || amountOfPoints < 1) return false;
    const engine::Vector3 p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3];
    const float t0 = 0.0f;
    const float t1 = GetT(t0, p0, p1, alpha);
    const float t2 = GetT(t1, p1, p2, alpha);
    const float t3 = GetT(t2, p2, p3, alpha);
    const float step = (t2 - t1) / static_cast<float>(amountOfPoints);
    if (std::fabs(step) < 0.001f) return false;
    if (t1 >= t2) return true;
    // Stepped by index so float round-off cannot add or drop a point.
    for (int i = 0; i < amountOfPoints; ++i) {
        const float t = t1 + step * static_cast<float>(i);
        if (t >= t2) break;
        // p0 = p1 or p2 = p3 (an object that stood still) gives zero gaps at the ends; Blend takes the
        // point itself there instead of dividing by zero.
        const engine::Vector3 a1 = Blend(p0, p1, t0, t1, t);
        const engine::Vector3 a2 = Blend(p1, p2, t1, t2, t);
        const engine::Vector3 a3 = Blend(p2, p3, t2, t3, t);
        const engine::Vector3 b1 = Blend(a1, a2, t0, t2, t);
        const engine::Vector3 b2 = Blend(a2, a3, t1, t3, t);
        resultPoints.push_back(Blend(b1, b2, t1, t2, t));
    }
    return true;
}

std::vector<engine::Vector3> Spline::Interpolate(const std::vector<engine::Vector3>& points, int addPointsCount,
                                                 float alpha) {
    tempPoints.assign(points.begin(), points.end());
    if (addPointsCount < 1 || tempPoints.size() < 3) return tempPoints;
    alpha = engine::Mathf::Clamp(alpha, 0.0f, 1.0f);
    std::vector<engine::Vector3> result;
    const engine::Vector3 first = tempPoints[0], last = tempPoints.back();
    tempPoints.insert(tempPoints.begin(), first * 2.0f - tempPoints[1]);
    tempPoints.push_back(last * 2.0f - tempPoints[tempPoints.size() - 2]);
    for (std::size_t i = 0; i + 3 < tempPoints.size(); ++i) {
        tempWindow.assign(tempPoints.begin() + static_cast<std::ptrdiff_t>(i),
                          tempPoints.begin() + static_cast<std::ptrdiff_t>(i + 4));
        if (!CatmulRom(tempWindow, addPointsCount, tempInterpolatedPoints, alpha)) continue;
        result.push_back(tempWindow[1]);
        result.insert(result.end(), tempInterpolatedPoints.begin(), tempInterpolatedPoints.end());
    }
    result.push_back(points.back());
    return result;
}

}  // namespace Utilities
