/*
 * Stores debug lines and gizmo state in the render system, and asks for that system only while a
 * world exists. Without a world, setters do nothing and getters return neutral values. Gizmo lines
 * pass through the same list as debug lines, but only while drawing is switched on.
 */
#include "engine/render/Debug.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    if (!World::Current()) {
        Log::Warning("Debug.DrawLine: no world to draw in");
        return;
    }
    // A negative duration counts as zero, so the end time is never earlier than now.
    DebugLine line{start, end, color, Time::unscaledTime() + (duration > 0.0f ? duration : 0.0f), depthTest};
    RenderSystem::Get().debugLines().push_back(line);
}

const std::vector<DebugLine>& Debug::lines() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<DebugLine> none;
    return World::Current() ? RenderSystem::Get().debugLines() : none;
}

Color Gizmos::color() { return World::Current() ? RenderSystem::Get().gizmoColor : Color::white(); }
void Gizmos::SetColor(Color value) {
    if (World::Current()) RenderSystem::Get().gizmoColor = value;
}
bool Gizmos::drawing() { return World::Current() && RenderSystem::Get().gizmosDrawing; }
void Gizmos::SetDrawing(bool value) {
    if (World::Current()) RenderSystem::Get().gizmosDrawing = value;
}
void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    if (drawing()) Debug::DrawLine(from, to, color(), 0.0f, true);
}

}  // namespace engine
