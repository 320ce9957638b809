#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Utilities {

// The hidden relay of the engine's frame, physics-step, after-frame and pause calls.
class FrameEventsInstance : public engine::Behaviour {
public:
    engine::Event<> FrameEvent;
    engine::Event<> PhysicsStepEvent;
    engine::Event<> AfterFrameEvent;
    engine::Event<bool> PauseEvent;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Utilities
