#include "modules/WorldTouchInputController.h"

#include "engine/reflect/TypeRegistry.h"
#include "modules/TouchInput.h"

namespace Addons::Modules::InputControllers::WorldTouchInput {

ISLE_TYPE(WorldTouchInputController) { type.Base<engine::Behaviour>(); }

void WorldTouchInputController::Update() {
    if (!TouchInput::Held()) {
        currentWorldTouchPos.reset();
        return;
    }
    if (!gameCamera) gameCamera = engine::Camera::main();
    if (!gameCamera) {
        currentWorldTouchPos.reset();
        return;
    }
    const engine::Vector2 p = TouchInput::Position();
    const engine::Ray ray = gameCamera->ScreenPointToRay({p.x, p.y, 0.0f});
    float distance = 0.0f;
    // Parallel to the plane or meeting it behind the camera: the finger points at no place on it.
    if (!playzonePlane.Raycast(ray, distance)) {
        currentWorldTouchPos.reset();
        return;
    }
    const engine::Vector3 point = ray.GetPoint(distance);
    currentWorldTouchPos = point;
    if (!TouchedWordPos.Empty()) TouchedWordPos.Invoke(point);
}

}  // namespace Addons::Modules::InputControllers::WorldTouchInput
