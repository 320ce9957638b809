#include "modules/ListUtils.h"

#include <cstddef>

namespace Utilities {
namespace {

float DistanceToLine(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 ab = b - a;
    const float lengthSq = engine::Vector3::Dot(ab, ab);
    if (lengthSq <= 0.0f) return engine::Vector3::Distance(p, a);
    const float t = engine::Vector3::Dot(p - a, ab) / lengthSq;
    return engine::Vector3::Distance(p, a + ab * t);
}

void Keep(const std::vector<engine::Vector3>& points, size_t first, size_t last, float tolerance,
          std::vector<bool>& keep) {
    // Iterative, so long lines cannot run out of stack.
    std::vector<std::pair<size_t, size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        float farthest = 0.0f;
        size_t index = from;
        for (size_t i = from + 1; i < to; ++i) {
            const float d = DistanceToLine(points[i], points[from], points[to]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        if (farthest > tolerance && index != from) {
            keep[index] = true;
            spans.emplace_back(from, index);
            spans.emplace_back(index, to);
        }
    }
}

}  // namespace

std::vector<engine::Vector3>& ListUtils::Simplify(std::vector<engine::Vector3>& source, float simplifyValue) {
    if (source.size() < 3) return source;
    std::vector<bool> keep(source.size(), false);
    keep.front() = keep.back() = true;
    Keep(source, 0, source.size() - 1, simplifyValue, keep);
    std::vector<engine::Vector3> kept;
    for (size_t i = 0; i < source.size(); ++i)
        if (keep[i]) kept.push_back(source[i]);
    source = std::move(kept);
    return source;
}

}  // namespace Utilities
