#pragma once
#include <array>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace Utilities {

// Axis-aligned boxes: corners, enclosing boxes, joins and visibility.
struct BoundsUtils {
    // Offsets from the centre by sign in x, y, z: +++, ++-, +--, +-+, -++, -+-, ---, --+.
    static std::array<engine::Vector3, 8> GetCorners(const engine::Bounds& b) { return GetCornersInternal(b.center, b.extents); }
    static std::array<engine::Vector3, 8> GetCornersInternal(engine::Vector3 c, engine::Vector3 e);
    // The smallest box holding the points; no points leave min above max.
    static engine::Bounds GetAABB(std::span<const engine::Vector3> corners);
    // The box of `extents` about the origin, turned by `rotation` and moved to `position`.
    static engine::Bounds GetAABB(engine::Vector3 position, engine::Vector3 extents, engine::Quaternion rotation);
    // From the smallest min to the largest max; one box comes back as it is. Throws std::out_of_range for none.
    static engine::Bounds JoinBounds(std::span<const engine::Bounds> bounds);
    // Inside or crossing the camera's view frustum.
    static bool IsVisibleByCamera(const engine::Bounds& b, const engine::Camera& c);
    static bool IsVisibleByCamera(const engine::Bounds& b, std::span<const engine::Plane> cameraPlanes);
    // False (logged) without a main camera.
    static bool IsVisibleByMainCamera(const engine::Bounds& b);
};

}  // namespace Utilities
