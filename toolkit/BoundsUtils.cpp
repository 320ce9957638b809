/*
 * Converts between boxes and their corners, and encloses points or boxes by tracking a running min
 * and max that Spanning turns into a centre and extents. Visibility checks narrow down to one
 * plane test: the main camera leads to a camera, and a camera to its frustum planes.
 */
#include "toolkit/BoundsUtils.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "toolkit/CameraUtils.h"

namespace Utilities {

using engine::Bounds;
using engine::Vector3;

namespace {

// Halves first, so that the widest (or an inverted, empty) span does not overflow.
Bounds Spanning(Vector3 min, Vector3 max) {
    Bounds b;
    // A min of 2 and a max of 6 give centre 4 and extent 2.
    b.center = min * 0.5f + max * 0.5f;
    b.extents = max * 0.5f - min * 0.5f;
    return b;
}

}  // namespace

// Callers may index the corners, so their order must stay fixed.
std::array<Vector3, 8> BoundsUtils::GetCornersInternal(Vector3 c, Vector3 e) {
    return {c + Vector3(e.x, e.y, e.z),  c + Vector3(e.x, e.y, -e.z),  c + Vector3(e.x, -e.y, -e.z),
            c + Vector3(e.x, -e.y, e.z), c + Vector3(-e.x, e.y, e.z),  c + Vector3(-e.x, e.y, -e.z),
            c + Vector3(-e.x, -e.y, -e.z), c + Vector3(-e.x, -e.y, e.z)};
}

Bounds BoundsUtils::GetAABB(std::span<const Vector3> corners) {
    constexpr float big = std::numeric_limits<float>::max();
    // Finite seeds keep the result for no points finite: centre 0 with negative extents, where
    // infinities would give NaN.
    Vector3 min(big, big, big), max(-big, -big, -big);
    for (const Vector3& p : corners) {
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    return Spanning(min, max);
}

Bounds BoundsUtils::GetAABB(Vector3 position, Vector3 extents, engine::Quaternion rotation) {
    // The corners are turned about the origin before the move, so the rotation does not swing the
    // position. Half extents of 1 turned 45 degrees about z grow to about 1.41 in x and y.
    std::array<Vector3, 8> corners = GetCornersInternal(Vector3::zero(), extents);
    for (Vector3& p : corners) p = rotation * p + position;
    return GetAABB(corners);
}

Bounds BoundsUtils::JoinBounds(std::span<const Bounds> bounds) {
    if (bounds.empty()) throw std::out_of_range("bounds");
    // Returned directly, which spares it the rounding of a trip through min and max.
    if (bounds.size() == 1) return bounds.front();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The list holds at least two boxes here, so these seeds are replaced before Spanning sees
    // them.
    Vector3 min(inf, inf, inf), max(-inf, -inf, -inf);
    for (const Bounds& b : bounds) {
        min = Vector3::Min(min, b.min());
        max = Vector3::Max(max, b.max());
    }
    return Spanning(min, max);
}

bool BoundsUtils::IsVisibleByCamera(const Bounds& b, const engine::Camera& c) {
    // For many boxes against one camera, compute the planes once and call the other overload.
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(c);
    return IsVisibleByCamera(b, planes);
}

bool BoundsUtils::IsVisibleByCamera(const Bounds& b, std::span<const engine::Plane> cameraPlanes) {
    return engine::GeometryUtility::TestPlanesAABB(cameraPlanes, b);
}

bool BoundsUtils::IsVisibleByMainCamera(const Bounds& b) {
    const engine::Camera* camera = CameraUtils::MainCamera();
    if (!camera) {
        engine::Log::Warning("BoundsUtils.IsVisibleByMainCamera: no main camera");
        return false;
    }
    return IsVisibleByCamera(b, *camera);
}

}  // namespace Utilities
