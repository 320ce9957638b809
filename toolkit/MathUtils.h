#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Utilities {

// Intersections, distances and rounding of floats. Rounding sends halves to the even neighbour.
struct MathUtils {
    // Points of the line linePoint0 + t * lineDirection on the sphere: none, one, or two with the one whose
    // t is nearer to 0.5 first (the second root first on a tie).
    static std::vector<engine::Vector3> FindLineSphereIntersections(engine::Vector3 linePoint0, engine::Vector3 lineDirection,
                                                                    engine::Vector3 circleCenter, float circleRadius);
    // Points of the infinite line through p1 and p2 on the circle; outputs without a point are (NaN, NaN).
    static int FindLineCircleIntersections(engine::Vector2 cp, float radius, engine::Vector2 p1, engine::Vector2 p2,
                                           engine::Vector2& intersection1, engine::Vector2& intersection2);
    // Roots of a x^2 + b x + c = 0 (NaN without real roots); both are written to the log.
    static std::vector<float> SolveSquareEquation(float a, float b, float c);
    // Whether the segments p1-p2 and p3-p4 cross (ends included); `intersection` is (0, 0) when not.
    static bool LinesIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, engine::Vector2 p4,
                                  engine::Vector2& intersection);
    // Distance from p to the segment p1-p2 (NaN when p1 = p2).
    static float DistanceToLine(engine::Vector3 p, engine::Vector3 p1, engine::Vector3 p2);

    static float Abs(float value);
    // 1 for p <= 0.
    static float Pow(float f, int p);
    static float Pow(float f, float p);
    static int FloorToInt(float value);
    static int RoundToInt(float value);
    static float Round(float value);
    // At `digits` decimal digits, computed in double precision.
    static float Round(float value, int digits);
};

}  // namespace Utilities
