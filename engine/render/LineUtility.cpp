/*
 * Thins a polyline by repeatedly splitting spans at their farthest point. A work list of index
 * pairs replaces recursion, and a flag per point records what survives.
 */
#include "engine/render/LineUtility.h"

#include <cstddef>
#include <utility>

namespace engine {
namespace {

float DistanceToLine(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSq = Vector3::Dot(ab, ab);
    // Coincident ends, as in a closed line, have no direction, and dividing by their zero length
    // would break the projection.
    if (lengthSq <= 0.0f) return Vector3::Distance(p, a);
    const float t = Vector3::Dot(p - a, ab) / lengthSq;
    return Vector3::Distance(p, a + ab * t);
}

}  // namespace

void LineUtility::Simplify(const std::vector<Vector3>& points, float tolerance, std::vector<Vector3>& simplified) {
    simplified.clear();
    if (points.size() < 3) {
        simplified = points;
        return;
    }
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    // Iterative, so long lines cannot run out of stack.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        float farthest = 0.0f;
        std::size_t index = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const float d = DistanceToLine(points[i], points[from], points[to]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        // For (0,0,0), (1,1,0), (2,0,0) and tolerance 0.5 the middle point lies 1 away, so it is
        // kept and both halves are examined in turn.
        if (farthest > tolerance && index != from) {
            keep[index] = true;
            spans.emplace_back(from, index);
            spans.emplace_back(index, to);
        }
    }
    // Spans finish in no useful order, so the output is gathered by index.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) simplified.push_back(points[i]);
}

}  // namespace engine
