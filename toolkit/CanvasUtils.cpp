/*
 * Maps world positions to canvas positions by scaling main camera viewport coordinates by the
 * canvas size. The transform and component overloads only fetch a position and forward it.
 */
#include "toolkit/CanvasUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/CameraUtils.h"

namespace Utilities {

engine::Vector2 CanvasUtils::CanvasSize(const engine::Canvas& c) {
    const auto* rect = c.GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Warning("CanvasUtils.CanvasSize: the canvas has no rectangle");
        return {};
    }
    const engine::Vector3 scale = rect->transform()->localScale();
    // A width of 800 at scale 2 counts as 1600; only the local scale enters, not that of parents.
    return {rect->rect().width * scale.x, rect->rect().height * scale.y};
}

engine::Vector2 CanvasUtils::PositionInCanvas(engine::Vector3 position, const engine::Canvas& canvas) {
    // Checked first, so a wrong render mode throws even when there is no camera.
    engine::Canvas::RequireOverlay(canvas);
    const engine::Camera* camera = CameraUtils::MainCamera();
    if (!camera) {
        engine::Log::Warning("CanvasUtils.PositionInCanvas: no main camera");
        return {};
    }
    const engine::Vector2 size = CanvasSize(canvas);
    const engine::Vector3 vp = camera->WorldToViewportPoint(position);
    // Measured from the viewport's (0, 0) corner: (0.5, 0.5) on 1920 by 1080 gives (960, 540).
    // Nothing is clamped, so positions out of view fall outside the canvas.
    return {size.x * vp.x, size.y * vp.y};
}

engine::Vector2 CanvasUtils::PositionInCanvas(const engine::Transform& transform, const engine::Canvas& canvas) {
    return PositionInCanvas(transform.position(), canvas);
}

engine::Vector2 CanvasUtils::PositionInCanvas(const engine::Component& c, const engine::Canvas& canvas) {
    return PositionInCanvas(c.transform()->position(), canvas);
}

}  // namespace Utilities
