/*
 * Filters log lines by level and draws outlines from line segments, either as timed debug lines or
 * as gizmos. The level flags and the drawer handle live in ModuleKitState, so all callers share
 * them. Shapes are first turned into points or edges by CirclePoints and CubeEdges, and the debug
 * and gizmo versions then draw the same geometry. Circles go through DrawShape or DrawShapeGizmos,
 * which close the outline.
 */
#include "modules/DebugUtils.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Debug.h"
#include "modules/LinqExtentions.h"
#include "modules/ModuleKitState.h"
#include "toolkit/VectorUtils.h"

namespace Utilities {

DebugUtils::LogType DebugUtils::LogingType() { return static_cast<LogType>(ModuleKitState::Get().logingType); }
// Replaces the whole set of flags. To add a level, combine it with LogingType() first; Warnings |
// Error is stored as 2 + 8 = 10.
void DebugUtils::SetLogingType(LogType value) { ModuleKitState::Get().logingType = static_cast<int>(value); }
// Tests one bit: with 6 stored (Warnings and Log), 6 & 4 is 4 and passes, while 6 & 8 is 0 and
// fails. Asking for None gives false whatever is stored.
bool DebugUtils::Holds(LogType level) { return (ModuleKitState::Get().logingType & static_cast<int>(level)) != 0; }

void DebugUtils::Log(const std::string& message) {
    if (Holds(LogType::Log)) engine::Log::Info(message);
}

void DebugUtils::LogWarning(const std::string& message) {
    if (Holds(LogType::Warnings)) engine::Log::Warning(message);
}

// Errors get no exemption: with the Error flag off the message is dropped.
void DebugUtils::LogError(const std::string& message) {
    if (Holds(LogType::Error)) engine::Log::Error(message);
}

// Not filtered by level, and calling it can create the drawer object.
void DebugUtils::Log(const std::string& message, engine::Vector3 position, float time) {
    if (DebugDrawer* drawer = Drawer()) drawer->Log(message, position, time);
}

DebugDrawer* DebugUtils::Drawer() {
    // A handle, so a drawer whose scene went reads as missing and is made again.
    auto& drawer = ModuleKitState::Get().debugDrawer;
    if (!drawer) drawer = engine::GameObject::Create("Debug Drawer")->AddComponent<DebugDrawer>();
    return drawer.get();
}

void DebugUtils::DrawShape(const std::vector<engine::Vector3>& shapePoints, engine::Color color, float duration) {
    std::vector<engine::Vector3> points = shapePoints;
    LinqExtentions::ForEach(points, Pairwise, [&](engine::Vector3 a, engine::Vector3 b) {
        // The last argument turns the depth test off, so outlines are drawn over the geometry in
        // front of them. DrawCube passes true instead.
        engine::Debug::DrawLine(a, b, color, duration, false);
    });
}

void DebugUtils::DrawShapeGizmos(const std::vector<engine::Vector3>& shapePoints, engine::Color color) {
    // The gizmo colour is shared state: it has to be set before the lines and is not put back
    // afterwards.
    engine::Gizmos::SetColor(color);
    std::vector<engine::Vector3> points = shapePoints;
    LinqExtentions::ForEach(points, Pairwise, [](engine::Vector3 a, engine::Vector3 b) { engine::Gizmos::DrawLine(a, b); });
}

void DebugUtils::DrawLine(const std::vector<engine::Vector3>& linePoints, engine::Color color, float duration) {
    std::vector<engine::Vector3> points = linePoints;
    LinqExtentions::ForEach(points, Pairwise, [&](engine::Vector3 a, engine::Vector3 b, int index) {
        // The pairs start with the closing one, last point to first, at index 0. Skipping it
        // leaves the line open: points A, B, C give A-B and B-C but not C-A.
        if (index != 0) engine::Debug::DrawLine(a, b, color, duration, false);
    });
}

void DebugUtils::DrawLineWithSignedPoints(const std::vector<engine::Vector3>& linePoints, engine::Color color,
                                          float /*pointSize*/, float duration) {
    DrawLine(linePoints, color, duration);
}

void DebugUtils::DrawVector(engine::Vector3 origin, engine::Vector3 vector, engine::Color color, float duration,
                            const std::string& /*name*/) {
    engine::Debug::DrawLine(origin, origin + vector, color, duration, false);
}

std::vector<std::pair<engine::Vector3, engine::Vector3>> DebugUtils::CubeEdges(engine::Vector3 center,
                                                                                engine::Vector3 extents,
                                                                                engine::Quaternion rotation) {
    auto corner = [&](float sx, float sy, float sz) {
        // Signs of -1 or 1 pick the corner. The scaled offset is turned before the centre is
        // added, so the box rotates about its own centre.
        return center + rotation * engine::Vector3{sx * extents.x, sy * extents.y, sz * extents.z};
    };
    // The +y face, the -y face in the same order, then the four uprights.
    constexpr std::array<std::array<float, 2>, 4> face{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    std::vector<std::pair<engine::Vector3, engine::Vector3>> edges;
    for (float y : {1.0f, -1.0f})
        for (std::size_t i = 0; i < face.size(); ++i) {
            const auto& a = face[i];
            // The modulo joins the fourth corner back to the first (i = 3 gives index 0), which
            // closes the face.
            const auto& b = face[(i + 1) % face.size()];
            // The face table holds x and z signs; y comes from the outer loop. With centre 0,
            // extents (1, 2, 3) and no rotation, the first edge runs from (-1, 2, -3) to (1, 2,
            // -3).
            edges.emplace_back(corner(a[0], y, a[1]), corner(b[0], y, b[1]));
        }
    // One upright per face corner, from bottom to top, which brings the total to 4 + 4 + 4 = 12
    // edges.
    for (const auto& c : face) edges.emplace_back(corner(c[0], -1, c[1]), corner(c[0], 1, c[1]));
    return edges;
}

void DebugUtils::DrawCube(engine::Vector3 center, engine::Vector3 extents, engine::Quaternion rotation,
                          engine::Color color, float duration) {
    for (const auto& [a, b] : CubeEdges(center, extents, rotation)) engine::Debug::DrawLine(a, b, color, duration, true);
}

void DebugUtils::DrawCubeGizmos(engine::Vector3 center, engine::Vector3 extents, engine::Quaternion rotation,
                                engine::Color color) {
    engine::Gizmos::SetColor(color);
    for (const auto& [a, b] : CubeEdges(center, extents, rotation)) engine::Gizmos::DrawLine(a, b);
}

std::vector<engine::Vector3> DebugUtils::CirclePoints(engine::Vector3 pos, float radius) {
    std::vector<engine::Vector3> points;
    // 25 steps of 14.4 degrees make 360. The last point sits at 345.6 degrees and the first is not
    // repeated, because the shape drawing adds the closing line. A change to the count needs a
    // matching change to the angle.
    for (int i = 0; i < 25; ++i)
        points.push_back(pos + Vector3Utils::RotateY(engine::Vector3::forward(), 14.4f * static_cast<float>(i)) * radius);
    return points;
}

void DebugUtils::DrawCircle(engine::Vector3 pos, float radius, engine::Color color, float duration) {
    DrawShape(CirclePoints(pos, radius), color, duration);
}

void DebugUtils::DrawCircleGizmos(engine::Vector3 pos, float radius, engine::Color color) {
    DrawShapeGizmos(CirclePoints(pos, radius), color);
}

}  // namespace Utilities
