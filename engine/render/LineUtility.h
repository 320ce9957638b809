#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Polyline helpers.
class LineUtility {
public:
    // Ramer-Douglas-Peucker: keeps the points without which the line would stray more than `tolerance`
    // from them; both ends always stay. `simplified` is replaced (it may not alias `points`).
    static void Simplify(const std::vector<Vector3>& points, float tolerance, std::vector<Vector3>& simplified);
};

}  // namespace engine
