#pragma once
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "modules/DebugDrawer.h"

namespace engine {
class Transform;
}

namespace Utilities {

// Developer aids: log lines by switched-on level, outlines drawn as debug lines (shown by the window
// for `duration` seconds) or as gizmo lines, and a hidden drawer for messages at world positions.
class DebugUtils {
public:
    // Flags; combine with |.
    enum class LogType : int { None = 0, Warnings = 2, Log = 4, Error = 8, All = 14 };

    // None until a caller switches levels on (for each run).
    static LogType LogingType();
    static void SetLogingType(LogType value);

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // Hands the message to the drawer (created on first use, again after its scene went).
    static void Log(const std::string& message, engine::Vector3 position, float time = 0.0f);

    // Closed outline: the closing line from the last point to the first, then the others in order.
    static void DrawShape(const std::vector<engine::Vector3>& shapePoints, engine::Color color, float duration);
    static void DrawShapeGizmos(const std::vector<engine::Vector3>& shapePoints, engine::Color color);
    // Open polyline, first to last.
    static void DrawLine(const std::vector<engine::Vector3>& linePoints, engine::Color color, float duration);
    static void DrawLineWithSignedPoints(const std::vector<engine::Vector3>& linePoints, engine::Color color,
                                         float pointSize, float duration);
    static void DrawVector(engine::Vector3 origin, engine::Vector3 vector, engine::Color color, float duration,
                           const std::string& name);
    // The twelve edges of the box of half sizes `extents` turned by `rotation` (with the depth test).
    static void DrawCube(engine::Vector3 center, engine::Vector3 extents, engine::Quaternion rotation,
                         engine::Color color, float duration);
    static void DrawCubeGizmos(engine::Vector3 center, engine::Vector3 extents, engine::Quaternion rotation,
                               engine::Color color);
    // A circle of 25 points about the vertical axis.
    static void DrawCircle(engine::Vector3 pos, float radius, engine::Color color, float duration);
    static void DrawCircleGizmos(engine::Vector3 pos, float radius, engine::Color color);

    // The drawer, made in the active scene when there is none (or its scene went).
    static DebugDrawer* Drawer();

private:
    static std::vector<engine::Vector3> CirclePoints(engine::Vector3 pos, float radius);
    static std::vector<std::pair<engine::Vector3, engine::Vector3>> CubeEdges(engine::Vector3 center,
                                                                               engine::Vector3 extents,
                                                                               engine::Quaternion rotation);

    static bool Holds(LogType level);
};

constexpr DebugUtils::LogType operator|(DebugUtils::LogType a, DebugUtils::LogType b) {
    return static_cast<DebugUtils::LogType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Utilities
