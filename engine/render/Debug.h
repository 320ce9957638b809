#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A developer line in world space, shown by the window over (or within) the scene.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    // Unscaled time after which the line is gone; a line of no duration lasts the frame it was drawn in.
    double until = 0.0;
    bool depthTest = true;
};

// Debug lines, kept by the current world's render system: the headless backend leaves them for tests
// to read, the window draws them after the scene of each camera. Gizmo lines are the editing tools'
// kind: drawn only while gizmos are switched on (never in the game), for one frame.
class Debug {
public:
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0.0f,
                         bool depthTest = true);
    static void DrawRay(Vector3 start, Vector3 direction, Color color = Color::white(), float duration = 0.0f,
                        bool depthTest = true) {
        DrawLine(start, start + direction, color, duration, depthTest);
    }
    // The lines that are shown this frame.
    static const std::vector<DebugLine>& lines();
};

// Kept per world (a new world starts white and not drawing).
class Gizmos {
public:
    static Color color();
    static void SetColor(Color value);
    // Off in the game; the editing tools switch it on while they draw gizmos.
    static bool drawing();
    static void SetDrawing(bool value);
    static void DrawLine(Vector3 from, Vector3 to);
};

}  // namespace engine
