/*
 * Solves line, circle, sphere and quadratic problems in float arithmetic and forwards rounding to
 * the engine and to DoubleUtils. The sphere and circle searches put the line's parametric form
 * into the surface equation and read the number of hits from the sign of the discriminant, whereas
 * SolveSquareEquation lets a negative one turn into NaN roots. No state is kept between calls; the
 * only side effect is the log output of SolveSquareEquation.
 */
#include "toolkit/MathUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "toolkit/DoubleUtils.h"

namespace Utilities {

using engine::Vector2;
using engine::Vector3;

namespace {

// The shortest text that reads back as the same float ("NaN", "Infinity", "-Infinity" for the rest).
std::string FloatText(float value) {
    // NaN is unequal even to itself, so the read-back test below could not succeed for it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Nine significant digits bring back any finite float exactly, so the last pass is right even
    // if no shorter one matched; 0.1f already stops at one digit.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

std::vector<Vector3> MathUtils::FindLineSphereIntersections(Vector3 linePoint0, Vector3 lineDirection, Vector3 circleCenter,
                                                            float circleRadius) {
    const Vector3 offset = linePoint0 - circleCenter;
    const float a = lineDirection.sqrMagnitude();
    const float b = 2 * Vector3::Dot(offset, lineDirection);
    const float c = offset.sqrMagnitude() - circleRadius * circleRadius;
    // Discriminant of a t^2 + b t + c = 0, which is |offset + t * direction| = radius squared out.
    // From the origin along (10, 0, 0) to a unit sphere at (3, 0, 0): a = 100, b = -60, c = 8, d =
    // 400, so t is 0.2 or 0.4 and (4, 0, 0) is returned before (2, 0, 0).
    const float d = b * b - 4 * a * c;
    if (d < 0) return {};
    const float t1 = (-b - std::sqrt(d)) / (2 * a);
    if (d == 0) return {linePoint0 + lineDirection * t1};
    const float t2 = (std::sqrt(d) - b) / (2 * a);
    const Vector3 p1 = linePoint0 + lineDirection * t1, p2 = linePoint0 + lineDirection * t2;
    if (std::abs(t1 - 0.5f) < std::abs(t2 - 0.5f)) return {p1, p2};
    return {p2, p1};
}

int MathUtils::FindLineCircleIntersections(Vector2 cp, float radius, Vector2 p1, Vector2 p2, Vector2& intersection1,
                                           Vector2& intersection2) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    intersection1 = intersection2 = {nan, nan};
    const Vector2 d = p2 - p1, offset = p1 - cp;
    const float a = d.sqrMagnitude();
    const float b = 2 * Vector2::Dot(offset, d);
    const float c = offset.sqrMagnitude() - radius * radius;
    const float det = b * b - 4 * a * c;
    // The squared length is tested before any division by it: when p1 and p2 nearly coincide they
    // give no direction to follow.
    if (a <= 0.0000001f || det < 0) return 0;
    if (det == 0) {
        intersection1 = p1 + d * (-b / (2 * a));
        return 1;
    }
    // With a positive, this is the larger root, so intersection1 lies further along the way from
    // p1 to p2 than intersection2.
    intersection1 = p1 + d * ((std::sqrt(det) - b) / (2 * a));
    intersection2 = p1 + d * ((-b - std::sqrt(det)) / (2 * a));
    return 2;
}

std::vector<float> MathUtils::SolveSquareEquation(float a, float b, float c) {
    const float d = b * b - 4 * a * c;
    // For 1, -3, 2 the discriminant is 1 and the roots are 2 and 1; a negative a puts the smaller
    // root first.
    const std::vector<float> roots = {(std::sqrt(d) - b) / (2 * a), (-b - std::sqrt(d)) / (2 * a)};
    engine::Log::Info("root 1 = " + FloatText(roots[0]));
    engine::Log::Info("root 2 = " + FloatText(roots[1]));
    return roots;
}

bool MathUtils::LinesIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
    intersection = {0, 0};
    const Vector2 d = p2 - p1, e = p4 - p3;
    const float den = d.x * e.y - d.y * e.x;
    // The cross product of the two directions vanishes for parallel segments, so collinear ones
    // that overlap also count as not crossing.
    if (std::abs(den) < 0.001f) return false;
    const float u = (d.y * (p3.x - p1.x) - d.x * (p3.y - p1.y)) / den;
    if (u < 0 || u > 1) return false;
    // Here u is the position along p3-p4 and t the one along p1-p2. For (0,0)-(4,0) and
    // (1,-1)-(1,1), den is 8, u is 0.5 and t is 0.25, which gives (1, 0).
    const float t = ((p3.x - p1.x) * e.y - (p3.y - p1.y) * e.x) / den;
    if (t < 0 || t > 1) return false;
    intersection = p1 + d * t;
    return true;
}

float MathUtils::DistanceToLine(Vector3 p, Vector3 p1, Vector3 p2) {
    const Vector3 segment = p1 - p2;
    // Clamping the projection makes the nearer end the closest point when p lies beyond the
    // segment.
    const float u = engine::Mathf::Clamp01(Vector3::Dot(p - p2, segment) / segment.sqrMagnitude());
    return Vector3::Distance(p, p2 + segment * u);
}

float MathUtils::Abs(float value) { return std::abs(value); }

float MathUtils::Pow(float f, int p) {
    float result = 1;
    for (int i = 0; i < p; ++i) result *= f;
    return result;
}

float MathUtils::Pow(float f, float p) { return std::pow(f, p); }
int MathUtils::FloorToInt(float value) { return engine::Mathf::FloorToInt(value); }
int MathUtils::RoundToInt(float value) { return engine::Mathf::RoundToInt(value); }
float MathUtils::Round(float value) { return engine::Mathf::Round(value); }
float MathUtils::Round(float value, int digits) { return static_cast<float>(DoubleUtils::Round(value, digits)); }

}  // namespace Utilities
