#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"

namespace Addons::Modules::InputControllers::WorldTouchInput {

// Projects the held finger onto a plane of the world through the camera.
class WorldTouchInputController : public engine::Behaviour {
public:
    engine::Event<engine::Vector3> TouchedWordPos;
    std::optional<engine::Vector3> currentWorldTouchPos;
    engine::Plane playzonePlane{engine::Vector3{0, 0, 1}, 0.0f};
    engine::Ptr<engine::Camera> gameCamera;

    void Awake() override { gameCamera = engine::Camera::main(); }
    // Without a camera (looked for again), or when the ray misses the plane ahead, there is no point.
    void Update() override;
};

}  // namespace Addons::Modules::InputControllers::WorldTouchInput
