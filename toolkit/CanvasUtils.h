#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"

namespace Utilities {

// Positions on a screen-space overlay canvas.
struct CanvasUtils {
    // The canvas rectangle's size times its local scale.
    static engine::Vector2 CanvasSize(const engine::Canvas& c);
    // Where the world position shows on the canvas, through the main camera's viewport. Throws
    // std::runtime_error("Canvas must be Overlay.") for other render modes; (0, 0), logged, without a camera.
    static engine::Vector2 PositionInCanvas(engine::Vector3 position, const engine::Canvas& canvas);
    static engine::Vector2 PositionInCanvas(const engine::Transform& transform, const engine::Canvas& canvas);
    static engine::Vector2 PositionInCanvas(const engine::Component& c, const engine::Canvas& canvas);
};

}  // namespace Utilities
